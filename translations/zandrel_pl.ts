<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
        <translation>Lewy Ctrl</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Lewy Shift</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Prawy Shift</translation>
    </message>
    <message>
        <source>Num *</source>
        <translation>Num *</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Lewy Alt</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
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
        <translation>Prawy Ctrl</translation>
    </message>
    <message>
        <source>Num /</source>
        <translation>Num /</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Prawy Alt</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Strzałka w górę</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Strzałka w lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Strzałka w prawo</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Strzałka w dół</translation>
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
        <translation>Graj (F1)</translation>
    </message>
    <message>
        <source>High-
Score
(F2)</source>
        <translation>Naj-
lepsi
(F2)</translation>
    </message>
    <message>
        <source>About (F3)</source>
        <translation>O grze (F3)</translation>
    </message>
    <message>
        <source>Quit (F4)</source>
        <translation>Wyjdź (F4)</translation>
    </message>
    <message>
        <source>Start ({start})</source>
        <translation>Graj ({start})</translation>
    </message>
    <message>
        <source>High-
Score
({north})</source>
        <translation>Naj-
lepsi
({north})</translation>
    </message>
    <message>
        <source>About ({west})</source>
        <translation>O grze ({west})</translation>
    </message>
    <message>
        <source>Quit ({back})</source>
        <translation>Wyjdź ({back})</translation>
    </message>
</context>
<context>
    <name>zandrel::Messages</name>
    <message>
        <source>File error. Run setup-file again</source>
        <translation>Błąd pliku. Uruchom ponownie setup-file</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nie można otworzyć pliku %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Nie można utworzyć pliku %1</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Nie można zapisać pliku %1</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Błąd wejścia-wyjścia %1</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Odmowa dostępu do pliku</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Dysk pełny</translation>
    </message>
    <message>
        <source>%1. Your score is kept in %2.</source>
        <translation>%1. Wynik zachowano w pliku %2.</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Błąd odczytu</translation>
    </message>
    <message>
        <source>Not a valid Sound Library File</source>
        <translation>To nie jest prawidłowy plik biblioteki dźwięków</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Brak pamięci</translation>
    </message>
    <message>
        <source>highscr.qwe is not a high-score table: line %1 is longer than %2 characters</source>
        <translation>highscr.qwe nie jest tabelą najlepszych wyników: wiersz %1 ma więcej niż %2 znaków</translation>
    </message>
    <message>
        <source>highscr.qwe could not be read when the game started, so it was not replaced</source>
        <translation>Nie udało się odczytać highscr.qwe przy uruchomieniu gry, więc plik nie został zastąpiony</translation>
    </message>
    <message>
        <source>%1. Your score was not kept; highscr.qwe is unchanged.</source>
        <translation>%1. Wynik nie został zachowany; plik highscr.qwe jest bez zmian.</translation>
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
        <translation>Sterowanie i opcje</translation>
    </message>
    <message>
        <source>Back to the usual keys</source>
        <translation>Przywróć zwykłe klawisze</translation>
    </message>
    <message>
        <source>Click a key to change it, then press the new key.</source>
        <translation>Kliknij klawisz, a potem naciśnij nowy.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawo</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Strzał</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Start a game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Show or hide the high scores</source>
        <translation>Pokaż lub ukryj najlepsze wyniki</translation>
    </message>
    <message>
        <source>Show or hide the credits</source>
        <translation>Pokaż lub ukryj informacje o grze</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Show or hide this panel</source>
        <translation>Pokaż lub ukryj ten panel</translation>
    </message>
    <message>
        <source>Music on or off</source>
        <translation>Włącz lub wyłącz muzykę</translation>
    </message>
    <message>
        <source>Full screen or a window</source>
        <translation>Pełny ekran lub okno</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Stick or D-pad: steer</source>
        <translation>Gałka lub krzyżak: sterowanie</translation>
    </message>
    <message>
        <source>Fire; OK on a panel</source>
        <translation>Strzał; OK na panelu</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start a game; pause and resume</source>
        <translation>Nowa gra; pauza i wznowienie</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Głośność muzyki</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Głośność efektów</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>Naciśnij klawisz</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A volume in percent, as &quot;70 %&quot;</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Press the new key; Escape keeps the old one.</source>
        <translation>Naciśnij nowy klawisz; Esc zostawia stary.</translation>
    </message>
    <message>
        <source>That key has work of its own; choose another.</source>
        <translation>Ten klawisz ma już inne zadanie; wybierz inny.</translation>
    </message>
    <message>
        <source>Held: quit, while no game runs</source>
        <translation>Przytrzymany: wyjście, gdy gra nie trwa</translation>
    </message>
</context>
<context>
    <name>zandrel::SingleInstance</name>
    <message>
        <source>Zandrel is already running in this folder but does not come to the front. Close that game, or end its process, and start again.</source>
        <translation>Zandrel działa już w tym folderze, ale nie wychodzi na wierzch. Zamknij tamtą grę albo zakończ jej proces i uruchom ponownie.</translation>
    </message>
    <message>
        <source>Zandrel cannot start in this folder: it cannot lock %1 (%2), and without the lock a second game could share its high scores.</source>
        <translation>Zandrel nie może wystartować w tym folderze: nie da się zablokować %1 (%2), a bez blokady druga gra mogłaby współdzielić najlepsze wyniki.</translation>
    </message>
</context>
<context>
    <name>zandrel::TMainForm</name>
    <message>
        <source>Pause (P)</source>
        <translation>Pauza (P)</translation>
    </message>
    <message>
        <source>© 2026 the Zandrel developers, GPL-3.0-or-later</source>
        <translation>© 2026 twórcy Zandrela, GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>An arcade maze shooter with fifty levels.</source>
        <translation>Zręcznościowa strzelanka w labiryncie, pięćdziesiąt poziomów.</translation>
    </message>
    <message>
        <source>Manual: man zandrel</source>
        <translation>Podręcznik: man zandrel</translation>
    </message>
    <message>
        <source>README: /usr/share/doc/zandrel/</source>
        <translation>README: /usr/share/doc/zandrel/</translation>
    </message>
    <message>
        <source>Controls, keys and volume: F5</source>
        <translation>Sterowanie, klawisze i głośność: F5</translation>
    </message>
    <message>
        <source>High-Score</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Imię:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Ammunition</source>
        <translation>Amunicja</translation>
    </message>
    <message>
        <source>Use:</source>
        <translation>Klawisze:</translation>
    </message>
</context>
</TS>
