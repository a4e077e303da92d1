/*
 * Builds the options panel from fixed pixel positions and keeps its buttons and labels in step
 * with a settings object it shares by reference with its owner. A click on a key's button only
 * starts a wait; the owner must see that the panel is capturing and pass the next key in, which
 * binds it and ends the wait. Edits go into the settings first, then the display is refreshed, and
 * then the owner's change callback runs.
 */
#include "options_panel.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "app_fonts.h"
#include "colours.h"
#include "key_names.h"
#include "ok_button.h"
#include "text_fit.h"

namespace zandrel {

namespace {

constexpr int kLeft = 36;
constexpr int kKeyColumn = 96;  // the fixed keys' "what it does"
constexpr int kButtonColumn = 210;
// Vertical plan: six key rows of 24 pixels from 78, sixteen list rows of 14 from 228 to 452,
// volume rows at 464 and 488, and the bottom buttons at 520. One more list row would end at 466
// and run into the volume rows.
constexpr int kRowsTop = 78;
constexpr int kKeyRow = 24;
constexpr int kListRow = 14;

QLabel* Text(QWidget* parent, QRect geometry, const QString& text, int pixels, unsigned style,
             const QColor& color = kWhite, Qt::Alignment align = Qt::AlignLeft) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  label->setFont(PixelFont("MS Sans Serif", pixels, style));
  label->setAlignment(align | Qt::AlignVCenter);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
  // Comes last because the fit is measured from the label's text, width, font and alignment. It
  // may shrink the font or widen the label beyond the geometry asked for.
  FitText(label);
  return label;
}

QPushButton* Button(QWidget* parent, QRect geometry, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setGeometry(geometry);
  button->setFont(PixelFont("MS Sans Serif", 11, Bold));
  // The keys stay with the window, which hands them to a waiting key button.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace

OptionsPanel::OptionsPanel(QWidget* parent, Settings& settings)
    : QWidget(parent), settings(settings) {
  setObjectName("PanelOptions");
  resize(kSize);
  // A plain child widget does not fill its background by default; without this the navy set below
  // would not show.
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kNavy);
  setPalette(palette);
  Text(this, {20, 16, 400, 24}, tr("Controls and options"), 16, Bold, kWhite, Qt::AlignHCenter);
  BuildKeyRows();
  BuildFixedRows();
  BuildVolumeRows();
  auto* defaults = Button(this, {kLeft, 520, 170, 25}, tr("Back to the usual keys"));
  defaults->setObjectName("ButtonDefaults");
  connect(defaults, &QPushButton::clicked, this, [this] { ResetToDefaults(); });
  okButton = new OkButton(this);
  okButton->setObjectName("ButtonOptionsOk");
  okButton->setGeometry(282, 520, 123, 25);
  // The callback is looked up at the click, so the owner may set it after construction or leave it
  // empty.
  connect(okButton, &QPushButton::clicked, this, [this] {
    if (onOk) onOk();
  });
  // The key buttons and volume labels are created without text, and this fills them in. It follows
  // the three builders because it uses the pointers they set.
  Refresh();
}

void OptionsPanel::BuildKeyRows() {
  hint = Text(this, {kLeft, 48, 370, 22}, tr("Click a key to change it, then press the new key."),
              11, Plain, kYellow);
  hint->setObjectName("LabelKeyHint");
  const std::array<QString, kKeyActions.size()> names = {tr("Up"),    tr("Down"), tr("Left"),
                                                         tr("Right"), tr("Fire"), tr("Pause")};
  for (KeyAction action : kKeyActions) {
    // The action's numeric value is the index into both the names and the buttons, so the names
    // above must stand in the order of the enum's values. It also sets the row: value 2 lands at
    // 78 + 2 * 24 = 126.
    const auto i = static_cast<std::size_t>(action);
    const int top = kRowsTop + static_cast<int>(i) * kKeyRow;
    Text(this, {kLeft, top, kButtonColumn - kLeft - 8, 20}, names[i], 13, Bold);
    keyButtons[i] = Button(this, {kButtonColumn, top - 1, 160, 22}, {});
    keyButtons[i]->setObjectName("ButtonKey_" + QString::fromLatin1(ActionName(action).data()));
    connect(keyButtons[i], &QPushButton::clicked, this, [this, action] { StartCapture(action); });
  }
}

void OptionsPanel::BuildFixedRows() {
  const std::array<std::pair<QString, QString>, 16> rows = {{
      {"F1", tr("Start a game")},
      {"F2", tr("Show or hide the high scores")},
      {"F3", tr("Show or hide the credits")},
      {"F4", tr("Quit")},
      {"F5", tr("Show or hide this panel")},
      {"F8", tr("Music on or off")},
      {"F11", tr("Full screen or a window")},
      {tr("Pad"), tr("Stick or D-pad: steer")},
      {"A", tr("Fire; OK on a panel")},
      {"B", tr("Show or hide this panel")},
      {"X", tr("Show or hide the credits")},
      {"Y", tr("Show or hide the high scores")},
      {"LB", tr("Music on or off")},
      {"RB", tr("Full screen or a window")},
      {tr("Start"), tr("Start a game; pause and resume")},
      {tr("Back"), tr("Held: quit, while no game runs")},
  }};
  // Starts below the key rows with a gap of 6: 78 + 6 * 24 + 6 = 228.
  int top = kRowsTop + static_cast<int>(kKeyActions.size()) * kKeyRow + 6;
  for (const auto& [key, what] : rows) {
    Text(this, {kLeft, top, kKeyColumn - kLeft - 6, kListRow}, key, 11, Bold, kYellow);
    Text(this, {kKeyColumn, top, 440 - kKeyColumn - 30, kListRow}, what, 11, Plain);
    top += kListRow;
  }
}

void OptionsPanel::BuildVolumeRows() {
  const std::array<std::pair<QString, bool>, 2> rows = {
      {{tr("Music volume"), true}, {tr("Effects volume"), false}}};
  int top = 464;
  for (const auto& [name, music] : rows) {
    Text(this, {kLeft, top, kButtonColumn - kLeft - 8, 20}, name, 13, Bold);
    auto* down = Button(this, {kButtonColumn, top - 1, 30, 22}, "-");
    auto* up = Button(this, {kButtonColumn + 96, top - 1, 30, 22}, "+");
    // Fitted while still empty, so the percentages set later keep the 13-pixel font and have to
    // find room in 62 pixels.
    QLabel* value =
        Text(this, {kButtonColumn + 32, top, 62, 20}, {}, 13, Bold, kWhite, Qt::AlignHCenter);
    const QString group = music ? "Music" : "Effects";
    down->setObjectName("ButtonVolumeDown_" + group);
    up->setObjectName("ButtonVolumeUp_" + group);
    value->setObjectName("LabelVolume_" + group);
    (music ? musicValue : effectsValue) = value;
    // The init capture copies the flag, since a structured binding cannot be captured by plain
    // name before C++20.
    connect(down, &QPushButton::clicked, this, [this, music = music] { StepVolume(music, -1); });
    connect(up, &QPushButton::clicked, this, [this, music = music] { StepVolume(music, 1); });
    top += kKeyRow;
  }
}

// The wait takes precedence over the key's name. An action without a binding of its own shows the
// name of its usual key.
QString OptionsPanel::KeyText(KeyAction action) const {
  if (capturing == action) return tr("Press a key");
  const std::optional<PhysicalKey>& key = settings.keys.Bound(action);
  if (!key) return ClassicKeyName(ActionKeyCode(action));
  return KeyNameShown(QString::fromStdString(key->name));
}

void OptionsPanel::Refresh() {
  for (KeyAction action : kKeyActions) {
    keyButtons[static_cast<std::size_t>(action)]->setText(KeyText(action));
  }
  //: A volume in percent, as "70 %"
  musicValue->setText(tr("%1 %").arg(settings.musicVolume));
  effectsValue->setText(tr("%1 %").arg(settings.effectsVolume));
}

// A click on another key's button during a wait moves the wait there; the refresh gives the first
// button its key name back.
void OptionsPanel::StartCapture(KeyAction action) {
  capturing = action;
  hint->setText(tr("Press the new key; Escape keeps the old one."));
  Refresh();
}

void OptionsPanel::CancelCapture() {
  // Cleared before the refresh, which would otherwise still write the prompt on the waiting
  // button.
  capturing.reset();
  hint->setText(tr("Click a key to change it, then press the new key."));
  Refresh();
}

// Call only while Capturing() is true: the waiting action is read without a check. It is copied
// out first because CancelCapture clears it.
void OptionsPanel::CaptureKey(int classicCode, int scanCode, int qtKey, const QString& text) {
  const KeyAction action = *capturing;
  const PhysicalKey key{scanCode, PhysicalKeyName(scanCode, qtKey, text).toStdString()};
  const bool bound = settings.keys.Bind(action, key, classicCode);
  // Runs after the bind, so its refresh already shows the new key, and before the refusal text,
  // which its own hint would overwrite. A refused key ends the wait without announcing a change.
  CancelCapture();
  if (!bound) {
    hint->setText(tr("That key has work of its own; choose another."));
    return;
  }
  if (onChange) onChange();
}

void OptionsPanel::ResetToDefaults() {
  // The keys are reset before the refresh inside CancelCapture, which then shows the usual names.
  // A pending wait is dropped, and the volumes stay as they are.
  settings.keys.ResetAll();
  CancelCapture();
  if (onChange) onChange();
}

void OptionsPanel::StepVolume(bool music, int step) {
  int& volume = music ? settings.musicVolume : settings.effectsVolume;
  // With steps of 10, a volume of 70 goes to 80 or 60. At either end the clamp holds the value,
  // yet the change is still announced.
  volume = std::clamp(volume + step * kVolumeStep, 0, kFullVolume);
  Refresh();
  if (onChange) onChange();
}

}  // namespace zandrel
