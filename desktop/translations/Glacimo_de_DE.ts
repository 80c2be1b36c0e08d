<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Kreisläufe</translation>
    </message>
    <message>
        <source>Kv Values</source>
        <translation>Kv-Werte</translation>
    </message>
    <message>
        <source>Cv Values</source>
        <translation>Cv-Werte</translation>
    </message>
    <message>
        <source>Air Conditioning Settings (AC)</source>
        <translation>Klimatisierung (AC)</translation>
    </message>
    <message>
        <source>Parallel Stage Settings</source>
        <translation>Parallelstufe</translation>
    </message>
    <message>
        <source>AC cooling capacity</source>
        <translation>AC-Kälteleistung</translation>
    </message>
    <message>
        <source>Current Language changed to %1.</source>
        <translation>Sprache gewechselt zu %1.</translation>
    </message>
</context>
<context>
    <name>WelcomeWidget</name>
    <message>
        <source>Welcome to the Vantor Glacimo</source>
        <translation>Willkommen bei Vantor Glacimo</translation>
    </message>
</context>
</TS>
