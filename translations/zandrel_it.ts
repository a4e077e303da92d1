<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>zandrel::KeyNames</name>
    <message>
        <source>Escape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num ,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num /</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::Menu</name>
    <message>
        <source>Start (F1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High-
Score
(F2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About (F3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit (F4)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::OkButton</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::OptionsPanel</name>
    <message>
        <source>Controls and options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the usual keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a key to change it, then press the new key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the high scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide this panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full screen or a window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stick or D-pad: steer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire; OK on a panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a game; pause and resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A volume in percent, as &quot;70 %&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the new key; Escape keeps the old one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That key has work of its own; choose another.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zandrel::TMainForm</name>
    <message>
        <source>Pause (P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2026 the Zandrel developers, GPL-3.0-or-later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An arcade maze shooter with fifty levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual: man zandrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>README: /usr/share/doc/zandrel/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls, keys and volume: F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High-Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ammunition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
