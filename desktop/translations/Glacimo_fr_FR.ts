<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Cycles frigorifiques</translation>
    </message>
    <message>
        <source>Kv Values</source>
        <translation>Valeurs Kv</translation>
    </message>
    <message>
        <source>Cv Values</source>
        <translation>Valeurs Cv</translation>
    </message>
    <message>
        <source>Air Conditioning Settings (AC)</source>
        <translation>Climatisation (AC)</translation>
    </message>
    <message>
        <source>Parallel Stage Settings</source>
        <translation>Étage parallèle</translation>
    </message>
    <message>
        <source>AC cooling capacity</source>
        <translation>Puissance frigorifique AC</translation>
    </message>
    <message>
        <source>Current Language changed to %1.</source>
        <translation>Langue changée en %1.</translation>
    </message>
</context>
<context>
    <name>WelcomeWidget</name>
    <message>
        <source>Welcome to the Vantor Glacimo</source>
        <translation>Bienvenue dans Vantor Glacimo</translation>
    </message>
</context>
</TS>
