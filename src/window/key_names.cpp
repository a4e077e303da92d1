/*
 * Names keys in English first and translates them only for display. PhysicalKeyName tries the scan
 * code, then the typed text, then Qt's name for the key; KeyNameShown looks such a name up among
 * the strings marked in kNamedKeys. ClassicKeyName goes from a game key code straight to the
 * translated name.
 */
#include "key_names.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <array>

#include "game/keys.h"

namespace zandrel {

namespace {

// Must equal the context spelled out in each QT_TRANSLATE_NOOP below, or the lookup finds no
// translation.
constexpr const char* kContext = "zandrel::KeyNames";

struct NamedKey {
  int scanCode;
  const char* name;
};

// Linux keyboards' scan codes (evdev codes + 8) of the keys named by their place.
constexpr std::array<NamedKey, 38> kNamedKeys = {{
    {9, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Escape")},
    {22, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Backspace")},
    {23, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Tab")},
    {36, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Enter")},
    {37, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Left Ctrl")},
    {50, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Left Shift")},
    {62, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Right Shift")},
    {63, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Num *")},
    {64, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Left Alt")},
    {65, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Space")},
    {66, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Caps Lock")},
    {79, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Num 7")},
    {80, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Num 8")},
    {81, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Num 9")},
    {82, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Num -")},
    {83, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Num 4")},
    {84, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Num 5")},
    {85, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Num 6")},
    {86, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Num +")},
    {87, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Num 1")},
    {88, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Num 2")},
    {89, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Num 3")},
    {90, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Num 0")},
    {91, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Num ,")},
    {104, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Num Enter")},
    {105, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Right Ctrl")},
    {106, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Num /")},
    {108, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Right Alt")},
    {110, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Home")},
    {111, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Up")},
    {112, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Page Up")},
    {113, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Left")},
    {114, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Right")},
    {115, QT_TRANSLATE_NOOP("zandrel::KeyNames", "End")},
    {116, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Down")},
    {117, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Page Down")},
    {118, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Insert")},
    {119, QT_TRANSLATE_NOOP("zandrel::KeyNames", "Delete")},
}};

}  // namespace

QString PhysicalKeyName(int scanCode, int qtKey, const QString& text) {
  // Place goes before text: scan code 80 is "Num 8" even when the key types "8", which keeps it
  // apart from the digit row.
  for (const NamedKey& key : kNamedKeys) {
    if (key.scanCode == scanCode) return key.name;
  }
  const QString printed = text.trimmed().toUpper();
  // Control characters from Ctrl combinations fail isPrint, and "ß" grows to "SS" in upper case;
  // both go on to Qt's name.
  if (printed.size() == 1 && printed.front().isPrint()) return printed;
  // PortableText is not localised, so the result stays English as KeyNameShown expects.
  const QString named = QKeySequence(qtKey).toString(QKeySequence::PortableText);
  // A key Qt cannot name still gets a label: scan code 200 gives "#200".
  return named.isEmpty() ? QString("#%1").arg(scanCode) : named;
}

QString KeyNameShown(const QString& name) {
  // translate returns its source text when it finds no translation, so "A" or "#200" passes
  // through unchanged.
  return QCoreApplication::translate(kContext, name.toUtf8().constData());
}

QString ClassicKeyName(int gameKeyCode) {
  switch (gameKeyCode) {
    case Key::Up:
      return KeyNameShown("Up");
    case Key::Down:
      return KeyNameShown("Down");
    case Key::Left:
      return KeyNameShown("Left");
    case Key::Right:
      return KeyNameShown("Right");
    case Key::Space:
      return KeyNameShown("Space");
    // Every code without a case above ends here, so another classic key needs its own case.
    default:
      return "P";
  }
}

}  // namespace zandrel
