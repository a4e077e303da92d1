<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>zandrel::KeyNames</name>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Ctrl links</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Shift links</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Shift rechts</translation>
    </message>
    <message>
        <source>Num *</source>
        <translation>Num *</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>Num 7</source>
        <translation>Num 7</translation>
    </message>
    <message>
        <source>Num 8</source>
        <translation>Num 8</translation>
    </message>
    <message>
        <source>Num 9</source>
        <translation>Num 9</translation>
    </message>
    <message>
        <source>Num -</source>
        <translation>Num -</translation>
    </message>
    <message>
        <source>Num 4</source>
        <translation>Num 4</translation>
    </message>
    <message>
        <source>Num 5</source>
        <translation>Num 5</translation>
    </message>
    <message>
        <source>Num 6</source>
        <translation>Num 6</translation>
    </message>
    <message>
        <source>Num +</source>
        <translation>Num +</translation>
    </message>
    <message>
        <source>Num 1</source>
        <translation>Num 1</translation>
    </message>
    <message>
        <source>Num 2</source>
        <translation>Num 2</translation>
    </message>
    <message>
        <source>Num 3</source>
        <translation>Num 3</translation>
    </message>
    <message>
        <source>Num 0</source>
        <translation>Num 0</translation>
    </message>
    <message>
        <source>Num ,</source>
        <translation>Num ,</translation>
    </message>
    <message>
        <source>Num Enter</source>
        <translation>Num Enter</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Ctrl rechts</translation>
    </message>
    <message>
        <source>Num /</source>
        <translation>Num /</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt Gr</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Pijl omhoog</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Pijl links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Pijl rechts</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Pijl omlaag</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>zandrel::Menu</name>
    <message>
        <source>Start (F1)</source>
        <translation>Start (F1)</translation>
    </message>
    <message>
        <source>High-
Score
(F2)</source>
        <translation>Top-
scores
(F2)</translation>
    </message>
    <message>
        <source>About (F3)</source>
        <translation>Over (F3)</translation>
    </message>
    <message>
        <source>Quit (F4)</source>
        <translation>Stop (F4)</translation>
    </message>
    <message>
        <source>Start ({start})</source>
        <translation>Start ({start})</translation>
    </message>
    <message>
        <source>High-
Score
({north})</source>
        <translation>Top-
scores
({north})</translation>
    </message>
    <message>
        <source>About ({west})</source>
        <translation>Over ({west})</translation>
    </message>
    <message>
        <source>Quit ({back})</source>
        <translation>Stop ({back})</translation>
    </message>
</context>
<context>
    <name>zandrel::Messages</name>
    <message>
        <source>File error. Run setup-file again</source>
        <translation>Bestandsfout. Voer setup-file opnieuw uit</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>‘%1’ is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Kan bestand %1 niet openen</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Kan bestand %1 niet aanmaken</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Kan bestand %1 niet schrijven</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>I/O-fout %1</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Toegang tot bestand geweigerd</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>%1. Your score is kept in %2.</source>
        <translation>%1. Je score staat in %2.</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Leesfout</translation>
    </message>
    <message>
        <source>Not a valid Sound Library File</source>
        <translation>Geen geldig geluidsbibliotheekbestand</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Onvoldoende geheugen</translation>
    </message>
    <message>
        <source>highscr.qwe is not a high-score table: line %1 is longer than %2 characters</source>
        <translation>highscr.qwe is geen topscorelijst: regel %1 is langer dan %2 tekens</translation>
    </message>
    <message>
        <source>highscr.qwe could not be read when the game started, so it was not replaced</source>
        <translation>highscr.qwe kon bij het starten van het spel niet worden gelezen en is daarom niet vervangen</translation>
    </message>
    <message>
        <source>%1. Your score was not kept; highscr.qwe is unchanged.</source>
        <translation>%1. Je score is niet bewaard; highscr.qwe is ongewijzigd.</translation>
    </message>
</context>
<context>
    <name>zandrel::OkButton</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>zandrel::OptionsPanel</name>
    <message>
        <source>Controls and options</source>
        <translation>Besturing en opties</translation>
    </message>
    <message>
        <source>Back to the usual keys</source>
        <translation>Terug naar de gewone toetsen</translation>
    </message>
    <message>
        <source>Click a key to change it, then press the new key.</source>
        <translation>Klik op een toets en druk dan de nieuwe toets in.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Vuren</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Start a game</source>
        <translation>Spel starten</translation>
    </message>
    <message>
        <source>Show or hide the high scores</source>
        <translation>Topscores tonen of verbergen</translation>
    </message>
    <message>
        <source>Show or hide the credits</source>
        <translation>Info tonen of verbergen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Show or hide this panel</source>
        <translation>Dit paneel tonen of verbergen</translation>
    </message>
    <message>
        <source>Music on or off</source>
        <translation>Muziek aan of uit</translation>
    </message>
    <message>
        <source>Full screen or a window</source>
        <translation>Volledig scherm of venster</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Stick or D-pad: steer</source>
        <translation>Stick of D-pad: sturen</translation>
    </message>
    <message>
        <source>Fire; OK on a panel</source>
        <translation>Vuren; OK op een paneel</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start a game; pause and resume</source>
        <translation>Spel starten; pauzeren en hervatten</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Muziekvolume</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Effectvolume</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>Druk op een toets</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A volume in percent, as &quot;70 %&quot;</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Press the new key; Escape keeps the old one.</source>
        <translation>Druk op de nieuwe toets; Esc houdt de oude.</translation>
    </message>
    <message>
        <source>That key has work of its own; choose another.</source>
        <translation>Die toets heeft al een functie; kies een andere.</translation>
    </message>
    <message>
        <source>Held: quit, while no game runs</source>
        <translation>Ingedrukt houden: afsluiten, buiten een spel</translation>
    </message>
</context>
<context>
    <name>zandrel::SingleInstance</name>
    <message>
        <source>Zandrel is already running in this folder but does not come to the front. Close that game, or end its process, and start again.</source>
        <translation>Zandrel draait al in deze map maar komt niet naar voren. Sluit dat spel, of beëindig het proces, en start opnieuw.</translation>
    </message>
    <message>
        <source>Zandrel cannot start in this folder: it cannot lock %1 (%2), and without the lock a second game could share its high scores.</source>
        <translation>Zandrel kan niet starten in deze map: %1 kan niet worden vergrendeld (%2), en zonder die vergrendeling zou een tweede spel de topscores kunnen delen.</translation>
    </message>
</context>
<context>
    <name>zandrel::TMainForm</name>
    <message>
        <source>Pause (P)</source>
        <translation>Pauze (P)</translation>
    </message>
    <message>
        <source>© 2026 the Zandrel developers, GPL-3.0-or-later</source>
        <translation>© 2026 de ontwikkelaars van Zandrel, GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>An arcade maze shooter with fifty levels.</source>
        <translation>Een arcade-doolhofshooter met vijftig levels.</translation>
    </message>
    <message>
        <source>Manual: man zandrel</source>
        <translation>Handleiding: man zandrel</translation>
    </message>
    <message>
        <source>README: /usr/share/doc/zandrel/</source>
        <translation>README: /usr/share/doc/zandrel/</translation>
    </message>
    <message>
        <source>Controls, keys and volume: F5</source>
        <translation>Besturing, toetsen en volume: F5</translation>
    </message>
    <message>
        <source>High-Score</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Ammunition</source>
        <translation>Munitie</translation>
    </message>
    <message>
        <source>Use:</source>
        <translation>Toetsen:</translation>
    </message>
</context>
</TS>
