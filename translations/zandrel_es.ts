<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>zandrel::KeyNames</name>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Ctrl izquierdo</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Mayús izquierda</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Mayús derecha</translation>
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
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Bloq Mayús</translation>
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
        <translation>Num Intro</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Ctrl derecho</translation>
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
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Flecha arriba</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Flecha izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Flecha derecha</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Flecha abajo</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supr</translation>
    </message>
</context>
<context>
    <name>zandrel::Menu</name>
    <message>
        <source>Start (F1)</source>
        <translation>Jugar (F1)</translation>
    </message>
    <message>
        <source>High-
Score
(F2)</source>
        <translation>Ré-
cords
(F2)</translation>
    </message>
    <message>
        <source>About (F3)</source>
        <translation>Info (F3)</translation>
    </message>
    <message>
        <source>Quit (F4)</source>
        <translation>Salir (F4)</translation>
    </message>
    <message>
        <source>Start ({start})</source>
        <translation>Jugar ({start})</translation>
    </message>
    <message>
        <source>High-
Score
({north})</source>
        <translation>Ré-
cords
({north})</translation>
    </message>
    <message>
        <source>About ({west})</source>
        <translation>Info ({west})</translation>
    </message>
    <message>
        <source>Quit ({back})</source>
        <translation>Salir ({back})</translation>
    </message>
</context>
<context>
    <name>zandrel::Messages</name>
    <message>
        <source>File error. Run setup-file again</source>
        <translation>Error de archivo. Vuelve a ejecutar setup-file</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>No se puede escribir el archivo %1</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Error de E/S %1</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>%1. Your score is kept in %2.</source>
        <translation>%1. Tu puntuación se guarda en %2.</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Error de lectura</translation>
    </message>
    <message>
        <source>Not a valid Sound Library File</source>
        <translation>No es un archivo de biblioteca de sonidos válido</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>highscr.qwe is not a high-score table: line %1 is longer than %2 characters</source>
        <translation>highscr.qwe no es una tabla de récords: la línea %1 tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>highscr.qwe could not be read when the game started, so it was not replaced</source>
        <translation>highscr.qwe no se pudo leer al empezar el juego, así que no se ha reemplazado</translation>
    </message>
    <message>
        <source>%1. Your score was not kept; highscr.qwe is unchanged.</source>
        <translation>%1. Tu puntuación no se ha guardado; highscr.qwe no ha cambiado.</translation>
    </message>
</context>
<context>
    <name>zandrel::OkButton</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>zandrel::OptionsPanel</name>
    <message>
        <source>Controls and options</source>
        <translation>Controles y opciones</translation>
    </message>
    <message>
        <source>Back to the usual keys</source>
        <translation>Volver a las teclas de siempre</translation>
    </message>
    <message>
        <source>Click a key to change it, then press the new key.</source>
        <translation>Haz clic en una tecla y pulsa la nueva.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Start a game</source>
        <translation>Empezar partida</translation>
    </message>
    <message>
        <source>Show or hide the high scores</source>
        <translation>Mostrar u ocultar los récords</translation>
    </message>
    <message>
        <source>Show or hide the credits</source>
        <translation>Mostrar u ocultar los créditos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Show or hide this panel</source>
        <translation>Mostrar u ocultar este panel</translation>
    </message>
    <message>
        <source>Music on or off</source>
        <translation>Activar o quitar la música</translation>
    </message>
    <message>
        <source>Full screen or a window</source>
        <translation>Pantalla completa o ventana</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Mando</translation>
    </message>
    <message>
        <source>Stick or D-pad: steer</source>
        <translation>Stick o cruceta: dirigir</translation>
    </message>
    <message>
        <source>Fire; OK on a panel</source>
        <translation>Disparar; aceptar en un panel</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start a game; pause and resume</source>
        <translation>Empezar partida; pausa y seguir</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Volumen de la música</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Volumen de los efectos</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>Pulsa una tecla</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A volume in percent, as &quot;70 %&quot;</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Press the new key; Escape keeps the old one.</source>
        <translation>Pulsa la nueva tecla; Esc mantiene la anterior.</translation>
    </message>
    <message>
        <source>That key has work of its own; choose another.</source>
        <translation>Esa tecla ya tiene otra función; elige otra.</translation>
    </message>
    <message>
        <source>Held: quit, while no game runs</source>
        <translation>Mantenido: salir, sin partida en curso</translation>
    </message>
</context>
<context>
    <name>zandrel::SingleInstance</name>
    <message>
        <source>Zandrel is already running in this folder but does not come to the front. Close that game, or end its process, and start again.</source>
        <translation>Zandrel ya se está ejecutando en esta carpeta, pero no pasa al frente. Cierra esa partida, o termina su proceso, y vuelve a empezar.</translation>
    </message>
    <message>
        <source>Zandrel cannot start in this folder: it cannot lock %1 (%2), and without the lock a second game could share its high scores.</source>
        <translation>Zandrel no puede empezar en esta carpeta: no puede bloquear %1 (%2), y sin ese bloqueo una segunda partida podría compartir sus récords.</translation>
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
        <translation>© 2026 los desarrolladores de Zandrel, GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>An arcade maze shooter with fifty levels.</source>
        <translation>Un juego de disparos arcade en laberintos, con cincuenta niveles.</translation>
    </message>
    <message>
        <source>Manual: man zandrel</source>
        <translation>Manual: man zandrel</translation>
    </message>
    <message>
        <source>README: /usr/share/doc/zandrel/</source>
        <translation>README: /usr/share/doc/zandrel/</translation>
    </message>
    <message>
        <source>Controls, keys and volume: F5</source>
        <translation>Controles, teclas y volumen: F5</translation>
    </message>
    <message>
        <source>High-Score</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Ammunition</source>
        <translation>Munición</translation>
    </message>
    <message>
        <source>Use:</source>
        <translation>Teclas:</translation>
    </message>
</context>
</TS>
