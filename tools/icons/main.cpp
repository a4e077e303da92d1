// Writes the desktop icon into a hicolor tree: DIR/NxN/apps/ID.png for each size given and
// DIR/scalable/apps/ID.svg. Usage: zandrel-icons DIR ID SIZE...
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>

#include "assets/desktop_icon.h"

namespace {

// The order of the && chain matters: the folder has to exist before the file is opened. The flush
// hands buffered bytes to the system, so a late write error still turns the result false.
bool WriteSvg(const QString& dir, const QString& id) {
  const QString folder = dir + "/scalable/apps";
  QFile file(folder + "/" + id + ".svg");
  return QDir().mkpath(folder) && file.open(QIODevice::WriteOnly) &&
         file.write(zandrel::DesktopIconSvg()) >= 0 && file.flush();
}

bool WritePng(const QString& dir, const QString& id, int size) {
  // arg replaces both %1, so 48 gives /48x48/apps.
  const QString folder = dir + QString("/%1x%1/apps").arg(size);
  return QDir().mkpath(folder) && zandrel::PaintDesktopIcon(size).save(folder + "/" + id + ".png");
}

}  // namespace

// Returns 2 for too few arguments, 1 when an icon failed and 0 otherwise.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: zandrel-icons DIR ID SIZE...\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  const QString id = QString::fromLocal8Bit(argv[2]);
  bool ok = WriteSvg(dir, id);
  for (int i = 3; i < argc; ++i) {
    const int size = QString::fromLocal8Bit(argv[i]).toInt();
    // toInt gives 0 for text that is no number, so such a size counts as a failure. After the
    // first failure nothing more is written, but earlier icons stay.
    ok = ok && size > 0 && WritePng(dir, id, size);
  }
  if (!ok) std::fprintf(stderr, "zandrel-icons: could not write the icons into %s\n", argv[1]);
  return ok ? 0 : 1;
}
