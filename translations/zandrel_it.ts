<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
        <translation>Invio</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Ctrl sinistro</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Maiusc sinistro</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Maiusc destro</translation>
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
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Bloc Maiusc</translation>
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
        <translation>Num Invio</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Ctrl destro</translation>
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
        <translation>Freccia su</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Pag su</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Freccia sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Freccia destra</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Freccia giù</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Pag giù</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Canc</translation>
    </message>
</context>
<context>
    <name>zandrel::Menu</name>
    <message>
        <source>Start (F1)</source>
        <translation>Gioca (F1)</translation>
    </message>
    <message>
        <source>High-
Score
(F2)</source>
        <translation>Re-
cord
(F2)</translation>
    </message>
    <message>
        <source>About (F3)</source>
        <translation>Info (F3)</translation>
    </message>
    <message>
        <source>Quit (F4)</source>
        <translation>Esci (F4)</translation>
    </message>
    <message>
        <source>Start ({start})</source>
        <translation>Gioca ({start})</translation>
    </message>
    <message>
        <source>High-
Score
({north})</source>
        <translation>Re-
cord
({north})</translation>
    </message>
    <message>
        <source>About ({west})</source>
        <translation>Info ({west})</translation>
    </message>
    <message>
        <source>Quit ({back})</source>
        <translation>Esci ({back})</translation>
    </message>
</context>
<context>
    <name>zandrel::Messages</name>
    <message>
        <source>File error. Run setup-file again</source>
        <translation>Errore di file. Esegui di nuovo setup-file</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» non è un numero intero valido</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossibile creare il file %1</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Impossibile scrivere il file %1</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Errore di I/O %1</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accesso al file negato</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>%1. Your score is kept in %2.</source>
        <translation>%1. Il punteggio è conservato in %2.</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Errore di lettura</translation>
    </message>
    <message>
        <source>Not a valid Sound Library File</source>
        <translation>Non è un file di libreria di suoni valido</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <source>highscr.qwe is not a high-score table: line %1 is longer than %2 characters</source>
        <translation>highscr.qwe non è una tabella dei record: la riga %1 supera i %2 caratteri</translation>
    </message>
    <message>
        <source>highscr.qwe could not be read when the game started, so it was not replaced</source>
        <translation>highscr.qwe non si è potuto leggere all’avvio del gioco, quindi non è stato sostituito</translation>
    </message>
    <message>
        <source>%1. Your score was not kept; highscr.qwe is unchanged.</source>
        <translation>%1. Il punteggio non è stato conservato; highscr.qwe è invariato.</translation>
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
        <translation>Comandi e opzioni</translation>
    </message>
    <message>
        <source>Back to the usual keys</source>
        <translation>Torna ai tasti di sempre</translation>
    </message>
    <message>
        <source>Click a key to change it, then press the new key.</source>
        <translation>Fai clic su un tasto, poi premi quello nuovo.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuoco</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Start a game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Show or hide the high scores</source>
        <translation>Mostra o nascondi i record</translation>
    </message>
    <message>
        <source>Show or hide the credits</source>
        <translation>Mostra o nascondi le informazioni</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Show or hide this panel</source>
        <translation>Mostra o nascondi questo pannello</translation>
    </message>
    <message>
        <source>Music on or off</source>
        <translation>Attiva o disattiva la musica</translation>
    </message>
    <message>
        <source>Full screen or a window</source>
        <translation>Schermo intero o finestra</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Stick or D-pad: steer</source>
        <translation>Levetta o croce: guida</translation>
    </message>
    <message>
        <source>Fire; OK on a panel</source>
        <translation>Fuoco; OK in un pannello</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start a game; pause and resume</source>
        <translation>Nuova partita; pausa e ripresa</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Volume musica</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Volume effetti</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>Premi un tasto</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A volume in percent, as &quot;70 %&quot;</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Press the new key; Escape keeps the old one.</source>
        <translation>Premi il nuovo tasto; Esc tiene quello vecchio.</translation>
    </message>
    <message>
        <source>That key has work of its own; choose another.</source>
        <translation>Quel tasto ha già una funzione; scegline un altro.</translation>
    </message>
    <message>
        <source>Held: quit, while no game runs</source>
        <translation>Tenuto premuto: esci, se nessuna partita è in corso</translation>
    </message>
</context>
<context>
    <name>zandrel::SingleInstance</name>
    <message>
        <source>Zandrel is already running in this folder but does not come to the front. Close that game, or end its process, and start again.</source>
        <translation>Zandrel è già in esecuzione in questa cartella ma non viene in primo piano. Chiudi quella partita, o termina il suo processo, e riavvia.</translation>
    </message>
    <message>
        <source>Zandrel cannot start in this folder: it cannot lock %1 (%2), and without the lock a second game could share its high scores.</source>
        <translation>Zandrel non può partire in questa cartella: non riesce a bloccare %1 (%2), e senza il blocco una seconda partita potrebbe condividerne i record.</translation>
    </message>
</context>
<context>
    <name>zandrel::TMainForm</name>
    <message>
        <source>Pause (P)</source>
        <translation>Pausa (P)</translation>
    </message>
    <message>
        <source>© 2026 the Zandrel developers, GPL-3.0-or-later</source>
        <translation>© 2026 gli sviluppatori di Zandrel, GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>An arcade maze shooter with fifty levels.</source>
        <translation>Uno sparatutto arcade nel labirinto con cinquanta livelli.</translation>
    </message>
    <message>
        <source>Manual: man zandrel</source>
        <translation>Manuale: man zandrel</translation>
    </message>
    <message>
        <source>README: /usr/share/doc/zandrel/</source>
        <translation>README: /usr/share/doc/zandrel/</translation>
    </message>
    <message>
        <source>Controls, keys and volume: F5</source>
        <translation>Comandi, tasti e volume: F5</translation>
    </message>
    <message>
        <source>High-Score</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Ammunition</source>
        <translation>Munizioni</translation>
    </message>
    <message>
        <source>Use:</source>
        <translation>Tasti:</translation>
    </message>
</context>
</TS>
