#include "message_text.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace zandrel {

namespace {

// Room for the caption and a title bar's three buttons in a window manager's usual fonts.
constexpr int kBoxMinimumWidth = 320;

}  // namespace

QString WithFinalPeriod(QString text) {
  if (!text.isEmpty() && text.back().isLetterOrNumber()) text += '.';
  return text;
}

void ShowErrorBox(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Critical, "Zandrel", text, QMessageBox::Ok, parent);
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(kBoxMinimumWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  box.exec();
}

}  // namespace zandrel
