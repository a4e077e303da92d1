<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>zandrel::KeyNames</name>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Ctrl gauche</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Maj gauche</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Maj droite</translation>
    </message>
    <message>
        <source>Num *</source>
        <translation>Pavé *</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Verr. maj</translation>
    </message>
    <message>
        <source>Num 7</source>
        <translation>Pavé 7</translation>
    </message>
    <message>
        <source>Num 8</source>
        <translation>Pavé 8</translation>
    </message>
    <message>
        <source>Num 9</source>
        <translation>Pavé 9</translation>
    </message>
    <message>
        <source>Num -</source>
        <translation>Pavé -</translation>
    </message>
    <message>
        <source>Num 4</source>
        <translation>Pavé 4</translation>
    </message>
    <message>
        <source>Num 5</source>
        <translation>Pavé 5</translation>
    </message>
    <message>
        <source>Num 6</source>
        <translation>Pavé 6</translation>
    </message>
    <message>
        <source>Num +</source>
        <translation>Pavé +</translation>
    </message>
    <message>
        <source>Num 1</source>
        <translation>Pavé 1</translation>
    </message>
    <message>
        <source>Num 2</source>
        <translation>Pavé 2</translation>
    </message>
    <message>
        <source>Num 3</source>
        <translation>Pavé 3</translation>
    </message>
    <message>
        <source>Num 0</source>
        <translation>Pavé 0</translation>
    </message>
    <message>
        <source>Num ,</source>
        <translation>Pavé ,</translation>
    </message>
    <message>
        <source>Num Enter</source>
        <translation>Pavé Entrée</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Ctrl droite</translation>
    </message>
    <message>
        <source>Num /</source>
        <translation>Pavé /</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt Gr</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Flèche haut</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Flèche bas</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
</context>
<context>
    <name>zandrel::Menu</name>
    <message>
        <source>Start (F1)</source>
        <translation>Jouer (F1)</translation>
    </message>
    <message>
        <source>High-
Score
(F2)</source>
        <translation>Meilleurs
scores
(F2)</translation>
    </message>
    <message>
        <source>About (F3)</source>
        <translation>À propos (F3)</translation>
    </message>
    <message>
        <source>Quit (F4)</source>
        <translation>Quitter (F4)</translation>
    </message>
    <message>
        <source>Start ({start})</source>
        <translation>Jouer ({start})</translation>
    </message>
    <message>
        <source>High-
Score
({north})</source>
        <translation>Meilleurs
scores
({north})</translation>
    </message>
    <message>
        <source>About ({west})</source>
        <translation>À propos ({west})</translation>
    </message>
    <message>
        <source>Quit ({back})</source>
        <translation>Quitter ({back})</translation>
    </message>
</context>
<context>
    <name>zandrel::Messages</name>
    <message>
        <source>File error. Run setup-file again</source>
        <translation>Erreur de fichier. Relancez setup-file</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Impossible d’écrire le fichier %1</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d’entrée-sortie %1</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>%1. Your score is kept in %2.</source>
        <translation>%1. Votre score est conservé dans %2.</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erreur de lecture</translation>
    </message>
    <message>
        <source>Not a valid Sound Library File</source>
        <translation>Ce n’est pas une bibliothèque de sons valide</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>highscr.qwe is not a high-score table: line %1 is longer than %2 characters</source>
        <translation>highscr.qwe n’est pas une table des meilleurs scores&#xa0;: la ligne %1 dépasse %2 caractères</translation>
    </message>
    <message>
        <source>highscr.qwe could not be read when the game started, so it was not replaced</source>
        <translation>highscr.qwe n’a pas pu être lu au début de la partie, il n’a donc pas été remplacé</translation>
    </message>
    <message>
        <source>%1. Your score was not kept; highscr.qwe is unchanged.</source>
        <translation>%1. Votre score n’a pas été conservé&#xa0;; highscr.qwe est inchangé.</translation>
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
        <translation>Commandes et options</translation>
    </message>
    <message>
        <source>Back to the usual keys</source>
        <translation>Revenir aux touches d’origine</translation>
    </message>
    <message>
        <source>Click a key to change it, then press the new key.</source>
        <translation>Cliquez sur une touche, puis appuyez sur la nouvelle.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Tir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Start a game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Show or hide the high scores</source>
        <translation>Afficher ou masquer les meilleurs scores</translation>
    </message>
    <message>
        <source>Show or hide the credits</source>
        <translation>Afficher ou masquer «&#xa0;À propos&#xa0;»</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Show or hide this panel</source>
        <translation>Afficher ou masquer ce panneau</translation>
    </message>
    <message>
        <source>Music on or off</source>
        <translation>Musique activée ou coupée</translation>
    </message>
    <message>
        <source>Full screen or a window</source>
        <translation>Plein écran ou fenêtre</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Manette</translation>
    </message>
    <message>
        <source>Stick or D-pad: steer</source>
        <translation>Stick ou croix&#xa0;: diriger</translation>
    </message>
    <message>
        <source>Fire; OK on a panel</source>
        <translation>Tir&#xa0;; OK sur un panneau</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start a game; pause and resume</source>
        <translation>Nouvelle partie&#xa0;; pause et reprise</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Volume de la musique</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Volume des effets</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>Appuyez sur une touche</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A volume in percent, as &quot;70 %&quot;</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Press the new key; Escape keeps the old one.</source>
        <translation>Appuyez sur la nouvelle touche&#xa0;; Échap garde l’ancienne.</translation>
    </message>
    <message>
        <source>That key has work of its own; choose another.</source>
        <translation>Cette touche a déjà un rôle&#xa0;; choisissez-en une autre.</translation>
    </message>
    <message>
        <source>Held: quit, while no game runs</source>
        <translation>Maintenu&#xa0;: quitter, hors partie</translation>
    </message>
</context>
<context>
    <name>zandrel::SingleInstance</name>
    <message>
        <source>Zandrel is already running in this folder but does not come to the front. Close that game, or end its process, and start again.</source>
        <translation>Zandrel tourne déjà dans ce dossier mais ne passe pas au premier plan. Fermez cette partie, ou arrêtez son processus, puis relancez.</translation>
    </message>
    <message>
        <source>Zandrel cannot start in this folder: it cannot lock %1 (%2), and without the lock a second game could share its high scores.</source>
        <translation>Zandrel ne peut pas démarrer dans ce dossier&#xa0;: impossible de verrouiller %1 (%2), et sans ce verrou une seconde partie pourrait partager ses meilleurs scores.</translation>
    </message>
</context>
<context>
    <name>zandrel::TMainForm</name>
    <message>
        <source>Pause (P)</source>
        <translation>Pause (P)</translation>
    </message>
    <message>
        <source>© 2026 the Zandrel developers, GPL-3.0-or-later</source>
        <translation>© 2026 les développeurs de Zandrel, GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>An arcade maze shooter with fifty levels.</source>
        <translation>Un jeu de tir d’arcade en labyrinthe, cinquante niveaux.</translation>
    </message>
    <message>
        <source>Manual: man zandrel</source>
        <translation>Manuel&#xa0;: man zandrel</translation>
    </message>
    <message>
        <source>README: /usr/share/doc/zandrel/</source>
        <translation>README&#xa0;: /usr/share/doc/zandrel/</translation>
    </message>
    <message>
        <source>Controls, keys and volume: F5</source>
        <translation>Commandes, touches et volume&#xa0;: F5</translation>
    </message>
    <message>
        <source>High-Score</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Ammunition</source>
        <translation>Munitions</translation>
    </message>
    <message>
        <source>Use:</source>
        <translation>Touches&#xa0;:</translation>
    </message>
</context>
</TS>
