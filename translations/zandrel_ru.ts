<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
        <translation>Левый Ctrl</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Левый Shift</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Правый Shift</translation>
    </message>
    <message>
        <source>Num *</source>
        <translation>Num *</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Левый Alt</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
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
        <translation>Правый Ctrl</translation>
    </message>
    <message>
        <source>Num /</source>
        <translation>Num /</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Правый Alt</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Стрелка вверх</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Стрелка влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Стрелка вправо</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Стрелка вниз</translation>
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
        <translation>Играть (F1)</translation>
    </message>
    <message>
        <source>High-
Score
(F2)</source>
        <translation>Ре-
корды
(F2)</translation>
    </message>
    <message>
        <source>About (F3)</source>
        <translation>Об игре (F3)</translation>
    </message>
    <message>
        <source>Quit (F4)</source>
        <translation>Выход (F4)</translation>
    </message>
    <message>
        <source>Start ({start})</source>
        <translation>Играть ({start})</translation>
    </message>
    <message>
        <source>High-
Score
({north})</source>
        <translation>Ре-
корды
({north})</translation>
    </message>
    <message>
        <source>About ({west})</source>
        <translation>Об игре ({west})</translation>
    </message>
    <message>
        <source>Quit ({back})</source>
        <translation>Выход ({back})</translation>
    </message>
</context>
<context>
    <name>zandrel::Messages</name>
    <message>
        <source>File error. Run setup-file again</source>
        <translation>Ошибка файла. Запустите setup-file ещё раз</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» не является целым числом</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Не удаётся создать файл %1</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Не удаётся записать файл %1</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Ошибка ввода-вывода %1</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Доступ к файлу запрещён</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>%1. Your score is kept in %2.</source>
        <translation>%1. Результат сохранён в %2.</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Ошибка чтения</translation>
    </message>
    <message>
        <source>Not a valid Sound Library File</source>
        <translation>Это не файл библиотеки звуков</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>highscr.qwe is not a high-score table: line %1 is longer than %2 characters</source>
        <translation>highscr.qwe — не таблица рекордов: строка %1 длиннее %2 символов</translation>
    </message>
    <message>
        <source>highscr.qwe could not be read when the game started, so it was not replaced</source>
        <translation>Не удалось прочитать highscr.qwe при запуске игры, поэтому файл не заменён</translation>
    </message>
    <message>
        <source>%1. Your score was not kept; highscr.qwe is unchanged.</source>
        <translation>%1. Результат не сохранён; highscr.qwe не изменён.</translation>
    </message>
</context>
<context>
    <name>zandrel::OkButton</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>zandrel::OptionsPanel</name>
    <message>
        <source>Controls and options</source>
        <translation>Управление и настройки</translation>
    </message>
    <message>
        <source>Back to the usual keys</source>
        <translation>Вернуть обычные клавиши</translation>
    </message>
    <message>
        <source>Click a key to change it, then press the new key.</source>
        <translation>Щёлкните по клавише, затем нажмите новую.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Огонь</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Start a game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Show or hide the high scores</source>
        <translation>Показать или скрыть рекорды</translation>
    </message>
    <message>
        <source>Show or hide the credits</source>
        <translation>Показать или скрыть сведения об игре</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Show or hide this panel</source>
        <translation>Показать или скрыть эту панель</translation>
    </message>
    <message>
        <source>Music on or off</source>
        <translation>Включить или выключить музыку</translation>
    </message>
    <message>
        <source>Full screen or a window</source>
        <translation>Во весь экран или в окне</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Геймпад</translation>
    </message>
    <message>
        <source>Stick or D-pad: steer</source>
        <translation>Стик или крестовина: движение</translation>
    </message>
    <message>
        <source>Fire; OK on a panel</source>
        <translation>Огонь; ОК на панели</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start a game; pause and resume</source>
        <translation>Новая игра; пауза и продолжение</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Громкость музыки</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Громкость эффектов</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>Нажмите клавишу</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A volume in percent, as &quot;70 %&quot;</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Press the new key; Escape keeps the old one.</source>
        <translation>Нажмите новую клавишу; Esc оставит прежнюю.</translation>
    </message>
    <message>
        <source>That key has work of its own; choose another.</source>
        <translation>Эта клавиша уже занята; выберите другую.</translation>
    </message>
    <message>
        <source>Held: quit, while no game runs</source>
        <translation>Удержание: выход, пока игра не идёт</translation>
    </message>
</context>
<context>
    <name>zandrel::SingleInstance</name>
    <message>
        <source>Zandrel is already running in this folder but does not come to the front. Close that game, or end its process, and start again.</source>
        <translation>Zandrel уже запущен в этой папке, но не выходит на передний план. Закройте ту игру или завершите её процесс и запустите снова.</translation>
    </message>
    <message>
        <source>Zandrel cannot start in this folder: it cannot lock %1 (%2), and without the lock a second game could share its high scores.</source>
        <translation>Zandrel не может запуститься в этой папке: не удаётся заблокировать %1 (%2), а без блокировки вторая игра могла бы делить с ней рекорды.</translation>
    </message>
</context>
<context>
    <name>zandrel::TMainForm</name>
    <message>
        <source>Pause (P)</source>
        <translation>Пауза (P)</translation>
    </message>
    <message>
        <source>© 2026 the Zandrel developers, GPL-3.0-or-later</source>
        <translation>© 2026 разработчики Zandrel, GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>An arcade maze shooter with fifty levels.</source>
        <translation>Аркадная стрелялка в лабиринте: пятьдесят уровней.</translation>
    </message>
    <message>
        <source>Manual: man zandrel</source>
        <translation>Руководство: man zandrel</translation>
    </message>
    <message>
        <source>README: /usr/share/doc/zandrel/</source>
        <translation>README: /usr/share/doc/zandrel/</translation>
    </message>
    <message>
        <source>Controls, keys and volume: F5</source>
        <translation>Управление, клавиши и громкость: F5</translation>
    </message>
    <message>
        <source>High-Score</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Ammunition</source>
        <translation>Патроны</translation>
    </message>
    <message>
        <source>Use:</source>
        <translation>Клавиши:</translation>
    </message>
</context>
</TS>
