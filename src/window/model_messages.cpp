#include "model_messages.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <array>

namespace zandrel {

namespace {

constexpr const char* kContext = "zandrel::Messages";

// %1 stands for the part that varies; a message ending in "%1. <sentence>" is two messages,
// each translated on its own.
constexpr std::array<const char*, 12> kMessages = {
    QT_TRANSLATE_NOOP("zandrel::Messages", "File error. Run setup-file again"),
    QT_TRANSLATE_NOOP("zandrel::Messages", "'%1' is not a valid integer value"),
    QT_TRANSLATE_NOOP("zandrel::Messages", "Cannot open file %1"),
    QT_TRANSLATE_NOOP("zandrel::Messages", "Cannot create file %1"),
    QT_TRANSLATE_NOOP("zandrel::Messages", "Cannot write file %1"),
    QT_TRANSLATE_NOOP("zandrel::Messages", "I/O error %1"),
    QT_TRANSLATE_NOOP("zandrel::Messages", "File access denied"),
    QT_TRANSLATE_NOOP("zandrel::Messages", "Disk full"),
    QT_TRANSLATE_NOOP("zandrel::Messages", "%1. Your score is kept in highscr.$$$."),
    QT_TRANSLATE_NOOP("zandrel::Messages", "Stream read error"),
    QT_TRANSLATE_NOOP("zandrel::Messages", "Not a valid Sound Library File"),
    QT_TRANSLATE_NOOP("zandrel::Messages", "Out of memory"),
};

QRegularExpression PatternOf(const QString& message) {
  QStringList parts = QString(message).split("%1");
  for (QString& part : parts) part = QRegularExpression::escape(part);
  const QString pattern = parts.join("(.*)");
  return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                            QRegularExpression::DotMatchesEverythingOption);
}

}  // namespace

QString TranslatedMessage(const QString& english) {
  for (const char* message : kMessages) {
    const QRegularExpressionMatch match = PatternOf(message).match(english);
    if (!match.hasMatch()) continue;
    const QString translated = QCoreApplication::translate(kContext, message);
    if (match.lastCapturedIndex() < 1) return translated;
    QString part = match.captured(1);
    // The score kept after a failed save follows a message of its own.
    if (QString(message).startsWith("%1.")) part = TranslatedMessage(part);
    return translated.arg(part);
  }
  return english;
}

}  // namespace zandrel
