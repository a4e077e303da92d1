<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Ctrl esquerdo</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Shift esquerdo</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Shift direito</translation>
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
        <translation>Espaço</translation>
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
        <translation>Ctrl direito</translation>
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
        <translation>Seta para cima</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Seta para a esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Seta para a direita</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Seta para baixo</translation>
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
        <translation>Jogar (F1)</translation>
    </message>
    <message>
        <source>High-
Score
(F2)</source>
        <translation>Re-
cordes
(F2)</translation>
    </message>
    <message>
        <source>About (F3)</source>
        <translation>Sobre (F3)</translation>
    </message>
    <message>
        <source>Quit (F4)</source>
        <translation>Sair (F4)</translation>
    </message>
    <message>
        <source>Start ({start})</source>
        <translation>Jogar ({start})</translation>
    </message>
    <message>
        <source>High-
Score
({north})</source>
        <translation>Re-
cordes
({north})</translation>
    </message>
    <message>
        <source>About ({west})</source>
        <translation>Sobre ({west})</translation>
    </message>
    <message>
        <source>Quit ({back})</source>
        <translation>Sair ({back})</translation>
    </message>
</context>
<context>
    <name>zandrel::Messages</name>
    <message>
        <source>File error. Run setup-file again</source>
        <translation>Erro de arquivo. Execute setup-file novamente</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1” não é um número inteiro válido</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Não foi possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Não foi possível criar o arquivo %1</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Não foi possível gravar o arquivo %1</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erro de E/S %1</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>%1. Your score is kept in %2.</source>
        <translation>%1. Sua pontuação foi guardada em %2.</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erro de leitura</translation>
    </message>
    <message>
        <source>Not a valid Sound Library File</source>
        <translation>Não é um arquivo de biblioteca de sons válido</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>highscr.qwe is not a high-score table: line %1 is longer than %2 characters</source>
        <translation>highscr.qwe não é uma tabela de recordes: a linha %1 tem mais de %2 caracteres</translation>
    </message>
    <message>
        <source>highscr.qwe could not be read when the game started, so it was not replaced</source>
        <translation>highscr.qwe não pôde ser lido quando o jogo começou, por isso não foi substituído</translation>
    </message>
    <message>
        <source>%1. Your score was not kept; highscr.qwe is unchanged.</source>
        <translation>%1. Sua pontuação não foi guardada; highscr.qwe não foi alterado.</translation>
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
        <translation>Controles e opções</translation>
    </message>
    <message>
        <source>Back to the usual keys</source>
        <translation>Voltar às teclas de sempre</translation>
    </message>
    <message>
        <source>Click a key to change it, then press the new key.</source>
        <translation>Clique em uma tecla e pressione a nova.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Cima</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Tiro</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Start a game</source>
        <translation>Começar partida</translation>
    </message>
    <message>
        <source>Show or hide the high scores</source>
        <translation>Mostrar ou ocultar os recordes</translation>
    </message>
    <message>
        <source>Show or hide the credits</source>
        <translation>Mostrar ou ocultar os créditos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Show or hide this panel</source>
        <translation>Mostrar ou ocultar este painel</translation>
    </message>
    <message>
        <source>Music on or off</source>
        <translation>Ligar ou desligar a música</translation>
    </message>
    <message>
        <source>Full screen or a window</source>
        <translation>Tela cheia ou janela</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Controle</translation>
    </message>
    <message>
        <source>Stick or D-pad: steer</source>
        <translation>Analógico ou direcional: pilotar</translation>
    </message>
    <message>
        <source>Fire; OK on a panel</source>
        <translation>Atirar; OK em um painel</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start a game; pause and resume</source>
        <translation>Começar partida; pausar e continuar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Volume da música</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Volume dos efeitos</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>Pressione uma tecla</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A volume in percent, as &quot;70 %&quot;</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Press the new key; Escape keeps the old one.</source>
        <translation>Pressione a nova tecla; Esc mantém a antiga.</translation>
    </message>
    <message>
        <source>That key has work of its own; choose another.</source>
        <translation>Essa tecla já tem outra função; escolha outra.</translation>
    </message>
    <message>
        <source>Held: quit, while no game runs</source>
        <translation>Segurado: sair, fora de uma partida</translation>
    </message>
</context>
<context>
    <name>zandrel::SingleInstance</name>
    <message>
        <source>Zandrel is already running in this folder but does not come to the front. Close that game, or end its process, and start again.</source>
        <translation>O Zandrel já está rodando nesta pasta, mas não vem para a frente. Feche essa partida, ou encerre o processo dela, e inicie de novo.</translation>
    </message>
    <message>
        <source>Zandrel cannot start in this folder: it cannot lock %1 (%2), and without the lock a second game could share its high scores.</source>
        <translation>O Zandrel não pode iniciar nesta pasta: não consegue bloquear %1 (%2), e sem o bloqueio uma segunda partida poderia compartilhar os recordes.</translation>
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
        <translation>© 2026 os desenvolvedores do Zandrel, GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>An arcade maze shooter with fifty levels.</source>
        <translation>Um jogo de tiro arcade em labirintos, com cinquenta fases.</translation>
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
        <translation>Controles, teclas e volume: F5</translation>
    </message>
    <message>
        <source>High-Score</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Ammunition</source>
        <translation>Munição</translation>
    </message>
    <message>
        <source>Use:</source>
        <translation>Teclas:</translation>
    </message>
</context>
</TS>
