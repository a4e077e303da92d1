/*
 * Turns the model's messages and caught exceptions into text for the player. A message id picks an
 * English source string from a table, Qt's translator looks that string up, and the message's
 * arguments are filled into the result. A message with a cause is built from the innermost cause
 * outwards, each finished text becoming a part of the one around it.
 */
#include "model_messages.h"

#include <QCoreApplication>
#include <array>
#include <string>
#include <vector>

namespace zandrel {

namespace {

// Must equal the context literal in the table's entries: Qt looks a text up by context and source
// together, and hands back the English source when the pair is unknown.
constexpr const char* kContext = "zandrel::Messages";

// In the order of MessageId; nullptr for a message shown as it stands. %1, %2 … stand for the
// parts that vary; a message that follows another one has that one's text in %1.
constexpr std::array<const char*, 23> kTranslated = {
    QT_TRANSLATE_NOOP("zandrel::Messages", "File error. Run setup-file again"),
    QT_TRANSLATE_NOOP("zandrel::Messages", "'%1' is not a valid integer value"),
    QT_TRANSLATE_NOOP("zandrel::Messages", "Cannot open file %1"),
    QT_TRANSLATE_NOOP("zandrel::Messages", "Cannot create file %1"),
    QT_TRANSLATE_NOOP("zandrel::Messages", "Cannot write file %1"),
    QT_TRANSLATE_NOOP("zandrel::Messages", "I/O error %1"),
    QT_TRANSLATE_NOOP("zandrel::Messages", "File access denied"),
    QT_TRANSLATE_NOOP("zandrel::Messages", "Disk full"),
    QT_TRANSLATE_NOOP(
        "zandrel::Messages",
        "highscr.qwe is not a high-score table: line %1 is longer than %2 characters"),
    QT_TRANSLATE_NOOP(
        "zandrel::Messages",
        "highscr.qwe could not be read when the game started, so it was not replaced"),
    QT_TRANSLATE_NOOP("zandrel::Messages", "%1. Your score is kept in %2."),
    QT_TRANSLATE_NOOP("zandrel::Messages",
                      "%1. Your score was not kept; highscr.qwe is unchanged."),
    QT_TRANSLATE_NOOP("zandrel::Messages", "Stream read error"),
    QT_TRANSLATE_NOOP("zandrel::Messages", "Not a valid Sound Library File"),
    QT_TRANSLATE_NOOP("zandrel::Messages", "Out of memory"),
    nullptr,  // the sound's own failure texts, from here to the end
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};
// Ties the table's declared size to the last id. The order is not checked, so two swapped entries
// would still compile and show each other's text.
static_assert(kTranslated.size() == static_cast<std::size_t>(MessageId::SetVolumeFailed) + 1);

std::string TranslatedPattern(MessageId id) {
  const char* source = kTranslated.at(static_cast<std::size_t>(id));
  if (source == nullptr) return std::string(EnglishPattern(id));
  return QCoreApplication::translate(kContext, source).toStdString();
}

}  // namespace

QString TranslatedText(const Message& message) {
  std::vector<std::string> parts;
  // The cause goes in first and so shifts the arguments by one: with a cause and one file name,
  // the cause fills %1 and the name %2.
  if (message.cause) parts.push_back(TranslatedText(*message.cause).toStdString());
  parts.insert(parts.end(), message.args.begin(), message.args.end());
  return QString::fromStdString(FillIn(TranslatedPattern(message.id), parts));
}

QString ErrorText(const std::exception& error) {
  if (const auto* model = dynamic_cast<const MessageError*>(&error)) {
    return TranslatedText(model->message());
  }
  return QString::fromUtf8(error.what());
}

}  // namespace zandrel
