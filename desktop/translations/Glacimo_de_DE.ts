<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>BasePlot</name>
    <message>
        <source>%1 [%2]</source>
        <comment>x-axis label in data plot</comment>
        <translation>%1 [%2]</translation>
    </message>
    <message>
        <source>%1 [%2]</source>
        <comment>y-axis label in data plot</comment>
        <translation>%1 [%2]</translation>
    </message>
    <message>
        <source>COP LT Stage</source>
        <translation>COP TK-Stufe</translation>
    </message>
    <message>
        <source>COP MT Stage</source>
        <translation>COP NK-Stufe</translation>
    </message>
    <message>
        <source>COP AC Stage</source>
        <translation>COP AC-Stufe</translation>
    </message>
    <message>
        <source>Total COP</source>
        <translation>Gesamt-Leistungszahl</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Design Condition</source>
        <translation>Auslegungspunkt</translation>
    </message>
</context>
<context>
    <name>CompressorTableWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>No compressors available, please select a family.</source>
        <translation>Keine Verdichter verfügbar, bitte wählen Sie eine Baureihe.</translation>
    </message>
    <message>
        <source>Selected units: %L1 of %L3 variable speed, %L2 fixed speed, total %L4 of %L5</source>
        <translation>Gewählte Sätze: %L1 von %L3 drehzahlgeregelt, %L2 feste Drehzahl, gesamt %L4 von %L5</translation>
    </message>
    <message>
        <source>No compressors selected.</source>
        <translation>Keine Verdichter ausgewählt.</translation>
    </message>
    <message>
        <source>estimated demand %L1</source>
        <translation>geschätzter Bedarf %L1</translation>
    </message>
    <message>
        <source>rated displacement %L1</source>
        <translation>Nennfördervolumen %L1</translation>
    </message>
    <message>
        <source>actual volume flow %L1</source>
        <translation>tatsächlicher Volumenstrom %L1</translation>
    </message>
    <message>
        <source>maximum volume flow %L1</source>
        <translation>maximaler Volumenstrom %L1</translation>
    </message>
    <message>
        <source>rated capacity %L1</source>
        <translation>Nennleistung %L1</translation>
    </message>
    <message>
        <source>delivered capacity %L1</source>
        <translation>gelieferte Leistung %L1</translation>
    </message>
    <message>
        <source>available capacity %L1</source>
        <translation>verfügbare Leistung %L1</translation>
    </message>
    <message>
        <source>Error: No capacity delivered, but a demand estimate exists.</source>
        <translation>Fehler: Keine Leistung geliefert, obwohl ein Bedarf geschätzt wurde.</translation>
    </message>
    <message>
        <source>Warning: The pack is running, but no load estimate is available.</source>
        <translation>Warnung: Der Verbund läuft, aber es liegt keine Lastschätzung vor.</translation>
    </message>
    <message>
        <source>Error: Could not determine load ratio.</source>
        <translation>Fehler: Das Lastverhältnis konnte nicht bestimmt werden.</translation>
    </message>
    <message>
        <source>Error: Capacity deficit detected, the system can only deliver %L1 of the specified load.</source>
        <translation>Fehler: Leistungsdefizit, die Anlage liefert nur %L1 der vorgegebenen Last.</translation>
    </message>
    <message>
        <source>Warning: Capacity deficit detected, the system can only deliver %L1 of the specified load.</source>
        <translation>Warnung: Leistungsdefizit, die Anlage liefert nur %L1 der vorgegebenen Last.</translation>
    </message>
    <message>
        <source>Error: Capacity surplus detected, the system can deliver %L1 of the specified load.</source>
        <translation>Fehler: Leistungsüberschuss, die Anlage kann %L1 der vorgegebenen Last liefern.</translation>
    </message>
    <message>
        <source>Warning: Capacity surplus detected, the system can deliver %L1 of the specified load.</source>
        <translation>Warnung: Leistungsüberschuss, die Anlage kann %L1 der vorgegebenen Last liefern.</translation>
    </message>
    <message>
        <source>Duplicate entry: The name &quot;%1&quot; (%L2) already exists.</source>
        <translation>Doppelter Eintrag: Der Name &quot;%1&quot; (%L2) ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Updating compressor capacities ...</source>
        <translation>Verdichterleistungen werden aktualisiert ...</translation>
    </message>
    <message>
        <source>Updating compressor envelopes ...</source>
        <translation>Einsatzgrenzen der Verdichter werden aktualisiert ...</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <source>Contact and Support</source>
        <translation>Kontakt und Support</translation>
    </message>
    <message>
        <source>Vantor Logo</source>
        <translation>Vantor-Logo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Vantor Europe GmbH&lt;br/&gt;Kältering 12&lt;br/&gt;20457 Hamburg&lt;br/&gt;Germany&lt;/p&gt;&lt;p&gt;Telephone: +49 40 5555 0100&lt;br/&gt;Fax: +49 40 5555 0199&lt;br/&gt;Email: &lt;a href=&quot;mailto:support@vantor.example&quot;&gt;support@vantor.example&lt;/a&gt;&lt;br/&gt;Web: &lt;a href=&quot;https://www.vantor.example&quot;&gt;www.vantor.example&lt;/a&gt;&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Vantor Europe GmbH&lt;br/&gt;Kältering 12&lt;br/&gt;20457 Hamburg&lt;br/&gt;Deutschland&lt;/p&gt;&lt;p&gt;Telefon: +49 40 5555 0100&lt;br/&gt;Fax: +49 40 5555 0199&lt;br/&gt;E-Mail: &lt;a href=&quot;mailto:support@vantor.example&quot;&gt;support@vantor.example&lt;/a&gt;&lt;br/&gt;Web: &lt;a href=&quot;https://www.vantor.example&quot;&gt;www.vantor.example&lt;/a&gt;&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Third Party Libraries, Components and Resources</source>
        <translation>Bibliotheken, Komponenten und Ressourcen Dritter</translation>
    </message>
    <message>
        <source>Used Software</source>
        <translation>Verwendete Software</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;p class=&quot;headline_2&quot;&gt;Icons and Images&lt;/p&gt;&lt;p&gt;FatCow Web Hosting icons 3.9.2, licensed under the Creative Commons Attribution 3.0 licence (&lt;a href=&quot;https://www.fatcow.com/free-icons&quot;&gt;www.fatcow.com/free-icons&lt;/a&gt;).&lt;br/&gt;Tango desktop project icons 0.8.90, released into the public domain (&lt;a href=&quot;http://tango.freedesktop.org&quot;&gt;tango.freedesktop.org&lt;/a&gt;).&lt;/p&gt;&lt;p class=&quot;headline_2&quot;&gt;Third Party Software&lt;/p&gt;&lt;p&gt;The Qt framework, version %1, under the GNU Lesser General Public License version 3 (&lt;a href=&quot;https://www.qt.io&quot;&gt;www.qt.io&lt;/a&gt;).&lt;br/&gt;Qwt, the Qt widgets for technical applications, version %2, under the Qwt License Version 1.0 (&lt;a href=&quot;https://qwt.sourceforge.io&quot;&gt;qwt.sourceforge.io&lt;/a&gt;).&lt;br/&gt;LibTomCrypt, public domain (&lt;a href=&quot;https://www.libtom.net&quot;&gt;www.libtom.net&lt;/a&gt;).&lt;br/&gt;RapidJSON, MIT licence (&lt;a href=&quot;https://rapidjson.org&quot;&gt;rapidjson.org&lt;/a&gt;).&lt;br/&gt;Eigen, Mozilla Public License 2.0 (&lt;a href=&quot;https://eigen.tuxfamily.org&quot;&gt;eigen.tuxfamily.org&lt;/a&gt;).&lt;br/&gt;cereal, BSD licence (&lt;a href=&quot;https://uscilab.github.io/cereal&quot;&gt;uscilab.github.io/cereal&lt;/a&gt;).&lt;br/&gt;spdlog, MIT licence (&lt;a href=&quot;https://github.com/gabime/spdlog&quot;&gt;github.com/gabime/spdlog&lt;/a&gt;).&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p class=&quot;headline_2&quot;&gt;Symbole und Bilder&lt;/p&gt;&lt;p&gt;FatCow-Web-Hosting-Symbole 3.9.2, lizenziert unter der Lizenz Creative Commons Namensnennung 3.0 (&lt;a href=&quot;https://www.fatcow.com/free-icons&quot;&gt;www.fatcow.com/free-icons&lt;/a&gt;).&lt;br/&gt;Symbole des Tango Desktop Project 0.8.90, gemeinfrei (&lt;a href=&quot;http://tango.freedesktop.org&quot;&gt;tango.freedesktop.org&lt;/a&gt;).&lt;/p&gt;&lt;p class=&quot;headline_2&quot;&gt;Software Dritter&lt;/p&gt;&lt;p&gt;Das Qt-Framework, Version %1, unter der GNU Lesser General Public License Version 3 (&lt;a href=&quot;https://www.qt.io&quot;&gt;www.qt.io&lt;/a&gt;).&lt;br/&gt;Qwt, die Qt-Widgets für technische Anwendungen, Version %2, unter der Qwt License Version 1.0 (&lt;a href=&quot;https://qwt.sourceforge.io&quot;&gt;qwt.sourceforge.io&lt;/a&gt;).&lt;br/&gt;LibTomCrypt, gemeinfrei (&lt;a href=&quot;https://www.libtom.net&quot;&gt;www.libtom.net&lt;/a&gt;).&lt;br/&gt;RapidJSON, MIT-Lizenz (&lt;a href=&quot;https://rapidjson.org&quot;&gt;rapidjson.org&lt;/a&gt;).&lt;br/&gt;Eigen, Mozilla Public License 2.0 (&lt;a href=&quot;https://eigen.tuxfamily.org&quot;&gt;eigen.tuxfamily.org&lt;/a&gt;).&lt;br/&gt;cereal, BSD-Lizenz (&lt;a href=&quot;https://uscilab.github.io/cereal&quot;&gt;uscilab.github.io/cereal&lt;/a&gt;).&lt;br/&gt;spdlog, MIT-Lizenz (&lt;a href=&quot;https://github.com/gabime/spdlog&quot;&gt;github.com/gabime/spdlog&lt;/a&gt;).&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;p&gt;This program uses the Qt 5 framework version %1 under the GNU Lesser General Public License version 3 (LGPL3), shown below. The Qt libraries in the application folder can be replaced by other builds of the same version to change them. The source code of Qt is available from &lt;a href=&quot;https://download.qt.io/archive/qt/&quot;&gt;download.qt.io&lt;/a&gt; and from &lt;a href=&quot;https://www.qt.io/contact-us&quot;&gt;The Qt Company&lt;/a&gt; on request.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Dieses Programm verwendet das Qt-5-Framework Version %1 unter der GNU Lesser General Public License Version 3 (LGPL3), die unten wiedergegeben ist. Die Qt-Bibliotheken im Programmordner können durch andere Builds derselben Version ersetzt werden, um sie zu ändern. Der Quellcode von Qt ist unter &lt;a href=&quot;https://download.qt.io/archive/qt/&quot;&gt;download.qt.io&lt;/a&gt; und auf Anfrage bei &lt;a href=&quot;https://www.qt.io/contact-us&quot;&gt;The Qt Company&lt;/a&gt; erhältlich.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>About the Glacimo</source>
        <translation>Über Glacimo</translation>
    </message>
</context>
<context>
    <name>DialogProjectInformation</name>
    <message>
        <source>Project Information</source>
        <translation>Projektinformationen</translation>
    </message>
    <message>
        <source>Project name:</source>
        <translation>Projektname:</translation>
    </message>
    <message>
        <source>Add your project name here</source>
        <translation>Projektnamen hier eingeben</translation>
    </message>
    <message>
        <source>Project customer:</source>
        <translation>Kunde:</translation>
    </message>
    <message>
        <source>Add your customer&apos;s name here</source>
        <translation>Namen des Kunden hier eingeben</translation>
    </message>
    <message>
        <source>Customer details:</source>
        <translation>Kundenangaben:</translation>
    </message>
    <message>
        <source>This text can be used to describe the project or the customer. Use it to provide contact details or to add notes.</source>
        <translation>Dieser Text kann das Projekt oder den Kunden beschreiben. Hier lassen sich Kontaktdaten oder Notizen eintragen.</translation>
    </message>
    <message>
        <source>Project Information Dialog</source>
        <translation>Projektinformationen</translation>
    </message>
</context>
<context>
    <name>DialogUserInformation</name>
    <message>
        <source>User Information</source>
        <translation>Benutzerinformationen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Enter your name here</source>
        <translation>Ihren Namen hier eingeben</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Enter your company name here</source>
        <translation>Firmennamen hier eingeben</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Enter your telephone number here</source>
        <translation>Telefonnummer hier eingeben</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Enter your email address here</source>
        <translation>E-Mail-Adresse hier eingeben</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>Kontakt:</translation>
    </message>
    <message>
        <source>This text can be used to provide contact details.</source>
        <translation>Dieser Text kann Kontaktdaten aufnehmen.</translation>
    </message>
    <message>
        <source>User Information Dialog</source>
        <translation>Benutzerinformationen</translation>
    </message>
</context>
<context>
    <name>FieldNames</name>
    <message>
        <source>Compressors of the %1</source>
        <translation>Verdichter der %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Additional Heat Exchangers</source>
        <translation>Zusätzliche Wärmeübertrager</translation>
    </message>
    <message>
        <source>Heat reclaim refrigerant outlet T</source>
        <translation>Wärmerückgew. Kältemittelaustritt T</translation>
    </message>
    <message>
        <source>&lt;html&gt;Economizer liquid outlet &amp;Delta;T&lt;/html&gt;</source>
        <translation>&lt;html&gt;Economiser Flüssigkeitsaustritt &amp;Delta;T&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Economizer superheat</source>
        <translation>Economiser-Überhitzung</translation>
    </message>
    <message>
        <source>LT suction subcooler superheat ΔT</source>
        <translation>TK-Sauggas-Unterkühler Überhitzung ΔT</translation>
    </message>
    <message>
        <source>&lt;html&gt;LT desuperheater &amp;Delta;T&lt;/html&gt;</source>
        <translation>&lt;html&gt;TK-Enthitzer &amp;Delta;T&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Control strategy</source>
        <translation>Regelstrategie</translation>
    </message>
    <message>
        <source>Traditional optimum COP</source>
        <translation>Klassischer optimaler COP</translation>
    </message>
    <message>
        <source>Optimum COP with Tavrin</source>
        <translation>Optimaler COP mit Tavrin</translation>
    </message>
    <message>
        <source>Manual high pressure</source>
        <translation>Manueller Hochdruck</translation>
    </message>
    <message>
        <source>Maximum capacity at </source>
        <translation>Maximale Leistung bei </translation>
    </message>
    <message>
        <source>Control parameters</source>
        <translation>Regelparameter</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ΔT gas cooler outlet to ambient, transcritical&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ΔT Gaskühleraustritt zu Umgebung, transkritisch&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Transcritical control temperature limit</source>
        <translation>Temperaturgrenze transkritische Regelung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ΔT gas cooler outlet to ambient, subcritical&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ΔT Gaskühleraustritt zu Umgebung, unterkritisch&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Subcritical control upper temperature limit</source>
        <translation>Obere Temperaturgrenze unterkritische Regelung</translation>
    </message>
    <message>
        <source>Subcritical control lower temperature limit</source>
        <translation>Untere Temperaturgrenze unterkritische Regelung</translation>
    </message>
    <message>
        <source>Subcooling for subcritical operation</source>
        <translation>Unterkühlung im unterkritischen Betrieb</translation>
    </message>
    <message>
        <source>Max. compressor discharge temperature</source>
        <translation>Max. Verdichter-Heißgastemperatur</translation>
    </message>
    <message>
        <source>Maximum Allowable Pressure Ps</source>
        <translation>Maximal zulässiger Druck PS</translation>
    </message>
    <message>
        <source>Max. gas cooler pressure</source>
        <translation>Max. Gaskühlerdruck</translation>
    </message>
    <message>
        <source>Safety margin gas cooler</source>
        <translation>Sicherheitsabstand Gaskühler</translation>
    </message>
    <message>
        <source>Max. flashtank pressure</source>
        <translation>Max. Sammlerdruck</translation>
    </message>
    <message>
        <source>Safety margin flashtank</source>
        <translation>Sicherheitsabstand Sammler</translation>
    </message>
    <message>
        <source>Max. MT suction pressure</source>
        <translation>Max. NK-Saugdruck</translation>
    </message>
    <message>
        <source>Max. LT suction pressure</source>
        <translation>Max. TK-Saugdruck</translation>
    </message>
    <message>
        <source>Low Temperature Settings (LT)</source>
        <translation>Tiefkühlung (TK)</translation>
    </message>
    <message>
        <source>LT compressor family</source>
        <translation>TK-Verdichterbaureihe</translation>
    </message>
    <message>
        <source>LT cooling capacity</source>
        <translation>TK-Kälteleistung</translation>
    </message>
    <message>
        <source>LT evaporator temperature</source>
        <translation>TK-Verdampfungstemperatur</translation>
    </message>
    <message>
        <source>LT evaporator superheat</source>
        <translation>TK-Verdampferüberhitzung</translation>
    </message>
    <message>
        <source>LT suction line superheat</source>
        <translation>TK-Überhitzung Saugleitung</translation>
    </message>
    <message>
        <source>Medium Temperature Settings (MT)</source>
        <translation>Normalkühlung (NK)</translation>
    </message>
    <message>
        <source>MT compressor family</source>
        <translation>NK-Verdichterbaureihe</translation>
    </message>
    <message>
        <source>MT cooling capacity</source>
        <translation>NK-Kälteleistung</translation>
    </message>
    <message>
        <source>MT evaporator temperature</source>
        <translation>NK-Verdampfungstemperatur</translation>
    </message>
    <message>
        <source>MT evaporator superheat</source>
        <translation>NK-Verdampferüberhitzung</translation>
    </message>
    <message>
        <source>MT suction line superheat</source>
        <translation>NK-Überhitzung Saugleitung</translation>
    </message>
    <message>
        <source>Special Conditions</source>
        <translation>Sonderbedingungen</translation>
    </message>
    <message>
        <source>Compressor Speed LT</source>
        <translation>Verdichterdrehzahl TK</translation>
    </message>
    <message>
        <source>Compressor Speed MT</source>
        <translation>Verdichterdrehzahl NK</translation>
    </message>
    <message>
        <source>Fixed-speed MT compressor on</source>
        <translation>NK-Verdichter mit fester Drehzahl ein</translation>
    </message>
    <message>
        <source>Air Conditioning Settings (AC)</source>
        <translation>Klimatisierung (AC)</translation>
    </message>
    <message>
        <source>AC compressor family</source>
        <translation>AC-Verdichterbaureihe</translation>
    </message>
    <message>
        <source>AC cooling capacity</source>
        <translation>AC-Kälteleistung</translation>
    </message>
    <message>
        <source>AC evaporator temperature</source>
        <translation>AC-Verdampfungstemperatur</translation>
    </message>
    <message>
        <source>AC evaporator superheat</source>
        <translation>AC-Verdampferüberhitzung</translation>
    </message>
    <message>
        <source>AC suction line superheat</source>
        <translation>AC-Überhitzung Saugleitung</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message>
        <source>Max. ambient temperature</source>
        <translation>Max. Umgebungstemperatur</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gas cooler outlet temperature&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gaskühler-Austrittstemperatur&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Flashtank pressure</source>
        <translation>Sammlerdruck</translation>
    </message>
    <message>
        <source>Flashtank temperature</source>
        <translation>Sammlertemperatur</translation>
    </message>
    <message>
        <source>Evaporator capacity LT</source>
        <translation>Verdampferleistung TK</translation>
    </message>
    <message>
        <source>Evaporator capacity MT</source>
        <translation>Verdampferleistung NK</translation>
    </message>
    <message>
        <source>Power consumption LT</source>
        <translation>Leistungsaufnahme TK</translation>
    </message>
    <message>
        <source>Power consumption MT</source>
        <translation>Leistungsaufnahme NK</translation>
    </message>
    <message>
        <source>Fan power</source>
        <translation>Ventilatorleistung</translation>
    </message>
    <message>
        <source>Power consumption total</source>
        <translation>Leistungsaufnahme gesamt</translation>
    </message>
    <message>
        <source>Inverter current LT</source>
        <translation>Umrichterstrom TK</translation>
    </message>
    <message>
        <source>Inverter current MT</source>
        <translation>Umrichterstrom NK</translation>
    </message>
    <message>
        <source>COP LT</source>
        <translation>COP TK</translation>
    </message>
    <message>
        <source>COP MT</source>
        <translation>COP NK</translation>
    </message>
    <message>
        <source>COP overall</source>
        <translation>COP gesamt</translation>
    </message>
    <message>
        <source>Mass flow LT evaporator</source>
        <translation>Massenstrom TK-Verdampfer</translation>
    </message>
    <message>
        <source>Mass flow MT evaporator</source>
        <translation>Massenstrom NK-Verdampfer</translation>
    </message>
    <message>
        <source>Compressor speed LT</source>
        <translation>Verdichterdrehzahl TK</translation>
    </message>
    <message>
        <source>Compressor speed MT</source>
        <translation>Verdichterdrehzahl NK</translation>
    </message>
    <message>
        <source>Liquid temperature</source>
        <translation>Flüssigkeitstemperatur</translation>
    </message>
    <message>
        <source>Liquid pressure</source>
        <translation>Flüssigkeitsdruck</translation>
    </message>
    <message>
        <source>Gas cooler outlet temp.</source>
        <translation>Gaskühler-Austrittstemp.</translation>
    </message>
    <message>
        <source>Discharge pressure MT</source>
        <translation>Hochdruck NK</translation>
    </message>
    <message>
        <source>Compressor suction temp. MT</source>
        <translation>Sauggastemp. Verdichter NK</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>Ventilatordrehzahl</translation>
    </message>
    <message>
        <source>Unit Selection</source>
        <translation>Satzauswahl</translation>
    </message>
    <message>
        <source>Fixed speed MT on</source>
        <translation>NK feste Drehzahl ein</translation>
    </message>
    <message>
        <source>LT module</source>
        <translation>TK-Modul</translation>
    </message>
    <message>
        <source>MT unit</source>
        <translation>NK-Satz</translation>
    </message>
    <message>
        <source>Minimum Capacity</source>
        <translation>Minimale Leistung</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Maximale Leistung</translation>
    </message>
    <message>
        <source>Heat reclaim capacity MT</source>
        <translation>Wärmerückgewinnung NK</translation>
    </message>
    <message>
        <source>All available families</source>
        <translation>Alle verfügbaren Baureihen</translation>
    </message>
    <message>
        <source>EUR</source>
        <translation>EUR</translation>
    </message>
    <message>
        <source> EUR/kWh</source>
        <translation> EUR/kWh</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Basic Inputs</source>
        <translation>Grundeingaben</translation>
    </message>
    <message>
        <source>Advanced Inputs</source>
        <translation>Erweiterte Eingaben</translation>
    </message>
    <message>
        <source>Other Inputs</source>
        <translation>Weitere Eingaben</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Compressor Selection</source>
        <translation>Verdichterauswahl</translation>
    </message>
    <message>
        <source>h-p Diagram</source>
        <translation>h-p-Diagramm</translation>
    </message>
    <message>
        <source>Seasonal Performance</source>
        <translation>Jahresleistung</translation>
    </message>
    <message>
        <source>Preview Report</source>
        <translation>Berichtsvorschau</translation>
    </message>
    <message>
        <source>Export Preview</source>
        <translation>Exportvorschau</translation>
    </message>
    <message>
        <source>Saturation Table</source>
        <translation>Sättigungstabelle</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Debug Log</source>
        <translation>Diagnoseprotokoll</translation>
    </message>
    <message>
        <source>File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>&amp;Einheiten</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>&amp;Aktionen</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>&amp;Kreisläufe</translation>
    </message>
    <message>
        <source>Vantor Glacimo</source>
        <translation>Vantor Glacimo</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>User Details</source>
        <translation>Benutzerangaben</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Project Details</source>
        <translation>Projektangaben</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Design Calculation</source>
        <translation>Auslegungsberechnung</translation>
    </message>
    <message>
        <source>Calculate design conditions</source>
        <translation>Auslegungspunkt berechnen</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>System Diagram</source>
        <translation>Anlagenschema</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>Standardeinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Seasonal Efficiency</source>
        <translation>Jahreseffizienz</translation>
    </message>
    <message>
        <source>Calculate seasonal efficiency based on climate data</source>
        <translation>Jahreseffizienz aus Klimadaten berechnen</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Selection Calculation</source>
        <translation>Auswahlberechnung</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Heat Exchanger Limits</source>
        <translation>Grenzen der Wärmeübertrager</translation>
    </message>
    <message>
        <source>Minimum heat reclaim</source>
        <translation>Minimale Wärmerückgewinnung</translation>
    </message>
    <message>
        <source>Compressor Settings</source>
        <translation>Verdichtereinstellungen</translation>
    </message>
    <message>
        <source>Vapour quality estimate LT</source>
        <translation>Geschätzter Dampfgehalt TK</translation>
    </message>
    <message>
        <source>Vapour quality estimate MT</source>
        <translation>Geschätzter Dampfgehalt NK</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Warngrenze</translation>
    </message>
    <message>
        <source>Error limit</source>
        <translation>Fehlergrenze</translation>
    </message>
    <message>
        <source>Capacity deficit, undersized</source>
        <translation>Leistungsdefizit, unterdimensioniert</translation>
    </message>
    <message>
        <source>Capacity surplus, oversized</source>
        <translation>Leistungsüberschuss, überdimensioniert</translation>
    </message>
    <message>
        <source>LT day load variation</source>
        <translation>TK-Lastschwankung Tag</translation>
    </message>
    <message>
        <source> %/K</source>
        <translation> %/K</translation>
    </message>
    <message>
        <source>MT day load variation</source>
        <translation>NK-Lastschwankung Tag</translation>
    </message>
    <message>
        <source>AC day load variation</source>
        <translation>AC-Lastschwankung Tag</translation>
    </message>
    <message>
        <source>Lower load variation limit</source>
        <translation>Untere Grenze der Lastschwankung</translation>
    </message>
    <message>
        <source>Night load factor</source>
        <translation>Lastfaktor Nacht</translation>
    </message>
    <message>
        <source>ON/OFF degradation factor Cd</source>
        <translation>Taktverlustfaktor Cd</translation>
    </message>
    <message>
        <source>Electricity price</source>
        <translation>Strompreis</translation>
    </message>
    <message>
        <source>Power generation CO2 emissions</source>
        <translation>CO2-Emissionen der Stromerzeugung</translation>
    </message>
    <message>
        <source>System type description</source>
        <translation>Beschreibung des Anlagentyps</translation>
    </message>
    <message>
        <source>System status</source>
        <translation>Anlagenstatus</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation>Einstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>Low Temperature Stage</source>
        <translation>Tiefkühlstufe</translation>
    </message>
    <message>
        <source>Delivered capacity</source>
        <translation>Gelieferte Leistung</translation>
    </message>
    <message>
        <source>Evaporator capacity</source>
        <translation>Verdampferleistung</translation>
    </message>
    <message>
        <source>Compressor volume flow rate</source>
        <translation>Fördervolumenstrom</translation>
    </message>
    <message>
        <source>Compressor mass flow rate</source>
        <translation>Verdichter-Massenstrom</translation>
    </message>
    <message>
        <source>Discharge line temperature</source>
        <translation>Heißgastemperatur</translation>
    </message>
    <message>
        <source>Power consumption</source>
        <translation>Leistungsaufnahme</translation>
    </message>
    <message>
        <source>Compressor load</source>
        <translation>Verdichterauslastung</translation>
    </message>
    <message>
        <source>Variable speed load</source>
        <translation>Last drehzahlgeregelt</translation>
    </message>
    <message>
        <source>Variable speed frequency</source>
        <translation>Frequenz (FU)</translation>
    </message>
    <message>
        <source>Selected compressors</source>
        <translation>Ausgewählte Verdichter</translation>
    </message>
    <message>
        <source>Running time</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Desuperheater capacity</source>
        <translation>Enthitzerleistung</translation>
    </message>
    <message>
        <source>Internal HX capacity</source>
        <translation>Leistung innerer WÜ</translation>
    </message>
    <message>
        <source>Medium Temperature Stage</source>
        <translation>Normalkühlstufe</translation>
    </message>
    <message>
        <source>Air Conditioning Stage</source>
        <translation>Klimatisierungsstufe</translation>
    </message>
    <message>
        <source>High Temperature Stage</source>
        <translation>Hochtemperaturstufe</translation>
    </message>
    <message>
        <source>Heat reclaim</source>
        <translation>Wärmerückgewinnung</translation>
    </message>
    <message>
        <source>Gas cooler capacity</source>
        <translation>Gaskühlerleistung</translation>
    </message>
    <message>
        <source>Gas cooler inlet</source>
        <translation>Gaskühlereintritt</translation>
    </message>
    <message>
        <source>High pressure level</source>
        <translation>Hochdruckniveau</translation>
    </message>
    <message>
        <source>Injection pressure</source>
        <translation>Einspritzdruck</translation>
    </message>
    <message>
        <source>Economizer capacity</source>
        <translation>Economiser-Leistung</translation>
    </message>
    <message>
        <source>Kv Values</source>
        <translation>Kv-Werte</translation>
    </message>
    <message>
        <source>HPV</source>
        <translation>HPV</translation>
    </message>
    <message>
        <source>BPV</source>
        <translation>BPV</translation>
    </message>
    <message>
        <source>EEV Economizer</source>
        <translation>EEV Economiser</translation>
    </message>
    <message>
        <source>QVI 16NJ</source>
        <translation>QVI 16NJ</translation>
    </message>
    <message>
        <source>QVI 21NJ</source>
        <translation>QVI 21NJ</translation>
    </message>
    <message>
        <source>QVI 28NJ</source>
        <translation>QVI 28NJ</translation>
    </message>
    <message>
        <source>QVI 36NJ</source>
        <translation>QVI 36NJ</translation>
    </message>
    <message>
        <source>COPs</source>
        <translation>Leistungszahlen</translation>
    </message>
    <message>
        <source>LT Stage</source>
        <translation>TK-Stufe</translation>
    </message>
    <message>
        <source>MT Stage</source>
        <translation>NK-Stufe</translation>
    </message>
    <message>
        <source>AC Stage</source>
        <translation>AC-Stufe</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Mass Flow Rates</source>
        <translation>Massenströme</translation>
    </message>
    <message>
        <source>LT evaporators</source>
        <translation>TK-Verdampfer</translation>
    </message>
    <message>
        <source>MT evaporators</source>
        <translation>NK-Verdampfer</translation>
    </message>
    <message>
        <source>Flashtank, gas</source>
        <translation>Sammler, Gas</translation>
    </message>
    <message>
        <source>Flashtank, liquid</source>
        <translation>Sammler, Flüssigkeit</translation>
    </message>
    <message>
        <source>Gas cooler</source>
        <translation>Gaskühler</translation>
    </message>
    <message>
        <source>MT discharge</source>
        <translation>NK-Druckseite</translation>
    </message>
    <message>
        <source>AC evaporators</source>
        <translation>AC-Verdampfer</translation>
    </message>
    <message>
        <source>QVI line</source>
        <translation>QVI-Leitung</translation>
    </message>
    <message>
        <source>Bypass flow</source>
        <translation>Bypass-Massenstrom</translation>
    </message>
    <message>
        <source>Liquid injection</source>
        <translation>Flüssigkeitseinspritzung</translation>
    </message>
    <message>
        <source>Maximum liquid injection</source>
        <translation>Max. Flüssigeinspritzung</translation>
    </message>
    <message>
        <source> @ ambient temperature</source>
        <translation> bei Umgebungstemperatur</translation>
    </message>
    <message>
        <source> @ flashtank pressure</source>
        <translation> bei Sammlerdruck</translation>
    </message>
    <message>
        <source>Cycle Features</source>
        <translation>Kreislaufoptionen</translation>
    </message>
    <message>
        <source>System diagram placeholder</source>
        <translation>Platzhalter für das Anlagenschema</translation>
    </message>
    <message>
        <source>Location Data</source>
        <translation>Standortdaten</translation>
    </message>
    <message>
        <source>City for weather data</source>
        <translation>Ort der Wetterdaten</translation>
    </message>
    <message>
        <source>Mean ambient temperature</source>
        <translation>Mittlere Umgebungstemperatur</translation>
    </message>
    <message>
        <source>Minimum ambient temperature</source>
        <translation>Minimale Umgebungstemperatur</translation>
    </message>
    <message>
        <source>Maximum ambient temperature</source>
        <translation>Maximale Umgebungstemperatur</translation>
    </message>
    <message>
        <source>Maximum gas cooler load</source>
        <translation>Maximale Gaskühlerlast</translation>
    </message>
    <message>
        <source>corresponding load</source>
        <translation>zugehörige Last</translation>
    </message>
    <message>
        <source>Summary of Seasonal Performance</source>
        <translation>Zusammenfassung der Jahresleistung</translation>
    </message>
    <message>
        <source>Annual cooling demand</source>
        <translation>Jährlicher Kältebedarf</translation>
    </message>
    <message>
        <source>Annual electricity consumption</source>
        <translation>Jährlicher Stromverbrauch</translation>
    </message>
    <message>
        <source>Annual electricity costs</source>
        <translation>Jährliche Stromkosten</translation>
    </message>
    <message>
        <source>Annual heat reclaim</source>
        <translation>Jährliche Wärmerückgewinnung</translation>
    </message>
    <message>
        <source>Annual CO2 emissions</source>
        <translation>Jährliche CO2-Emissionen</translation>
    </message>
    <message>
        <source>Operating Hours</source>
        <translation>Betriebsstunden</translation>
    </message>
    <message>
        <source>Parallel compressor</source>
        <translation>Parallelverdichter</translation>
    </message>
    <message>
        <source>Transcritical operation</source>
        <translation>Transkritischer Betrieb</translation>
    </message>
    <message>
        <source>Subcritical operation</source>
        <translation>Unterkritischer Betrieb</translation>
    </message>
    <message>
        <source>Performance Data Details</source>
        <translation>Leistungsdaten im Detail</translation>
    </message>
    <message>
        <source>Mean cooling capacity</source>
        <translation>Mittlere Kälteleistung</translation>
    </message>
    <message>
        <source>Minimum cooling capacity</source>
        <translation>Minimale Kälteleistung</translation>
    </message>
    <message>
        <source>Maximum cooling capacity</source>
        <translation>Maximale Kälteleistung</translation>
    </message>
    <message>
        <source>Mean COP</source>
        <translation>Mittlere Leistungszahl</translation>
    </message>
    <message>
        <source>Minimum COP</source>
        <translation>Minimale Leistungszahl</translation>
    </message>
    <message>
        <source>Maximum COP</source>
        <translation>Maximale Leistungszahl</translation>
    </message>
    <message>
        <source>Mean heat reclaim</source>
        <translation>Mittlere Wärmerückgewinnung</translation>
    </message>
    <message>
        <source>Maximum heat reclaim</source>
        <translation>Maximale Wärmerückgewinnung</translation>
    </message>
    <message>
        <source>Copy saturation table to clipboard</source>
        <translation>Sättigungstabelle in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Show errors</source>
        <translation>Fehler anzeigen</translation>
    </message>
    <message>
        <source>Show warnings</source>
        <translation>Warnungen anzeigen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>Headline 1</source>
        <translation>Überschrift 1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Gültig</translation>
    </message>
    <message>
        <source>access violation</source>
        <translation>Speicherzugriffsverletzung</translation>
    </message>
    <message>
        <source>buffer overrun</source>
        <translation>Pufferüberlauf</translation>
    </message>
    <message>
        <source>floating point error</source>
        <translation>Gleitkommafehler</translation>
    </message>
    <message>
        <source>stack overflow</source>
        <translation>Stapelüberlauf</translation>
    </message>
    <message>
        <source>unhandled exception</source>
        <translation>unbehandelte Ausnahme</translation>
    </message>
    <message>
        <source>Logging disabled.</source>
        <translation>Protokollierung deaktiviert.</translation>
    </message>
    <message>
        <source>Open project file</source>
        <translation>Projektdatei öffnen</translation>
    </message>
    <message>
        <source>Opening project file...</source>
        <translation>Projektdatei wird geöffnet...</translation>
    </message>
    <message>
        <source>Save project file</source>
        <translation>Projektdatei speichern</translation>
    </message>
    <message>
        <source>Saving project file...</source>
        <translation>Projektdatei wird gespeichert...</translation>
    </message>
    <message>
        <source>Do you want to restore the default settings?
Please note that this will reset all current project settings.</source>
        <translation>Möchten Sie die Standardeinstellungen wiederherstellen?
Dabei werden alle aktuellen Projekteinstellungen zurückgesetzt.</translation>
    </message>
    <message>
        <source>No saturation temperature exists at this intermediate pressure.</source>
        <translation>Bei diesem Zwischendruck gibt es keine Sättigungstemperatur.</translation>
    </message>
    <message>
        <source>Invalid Pressure Settings</source>
        <translation>Ungültige Druckeinstellungen</translation>
    </message>
    <message>
        <source>Maximum and minimum gas cooler pressure are very close to each other.</source>
        <translation>Maximaler und minimaler Gaskühlerdruck liegen sehr nahe beieinander.</translation>
    </message>
    <message>
        <source>Please review your inputs for maximum gas cooler pressure and flash tank pressure.</source>
        <translation>Bitte prüfen Sie Ihre Eingaben für den maximalen Gaskühlerdruck und den Sammlerdruck.</translation>
    </message>
    <message>
        <source>Invalid Temperature Settings</source>
        <translation>Ungültige Temperatureinstellungen</translation>
    </message>
    <message>
        <source>Subcritical and transcritical gas cooler control trigger points are very close to each other.</source>
        <translation>Die Umschaltpunkte der unterkritischen und der transkritischen Gaskühlerregelung liegen sehr nahe beieinander.</translation>
    </message>
    <message>
        <source>Please review your gas cooler control settings.</source>
        <translation>Bitte prüfen Sie die Einstellungen der Gaskühlerregelung.</translation>
    </message>
    <message>
        <source>Parallel Stage Settings</source>
        <translation>Parallelstufe</translation>
    </message>
    <message>
        <source>PC compressor share</source>
        <translation>Anteil Parallelverdichter</translation>
    </message>
    <message>
        <source>PC suction line superheat</source>
        <translation>PV-Überhitzung Saugleitung</translation>
    </message>
    <message>
        <source>Parallel Compression Stage</source>
        <translation>Parallelverdichtungsstufe</translation>
    </message>
    <message>
        <source>Parallel compression</source>
        <translation>Parallelverdichtung</translation>
    </message>
    <message>
        <source>Current Language changed to %1.</source>
        <translation>Sprache gewechselt zu %1.</translation>
    </message>
    <message>
        <source>Cv Values</source>
        <translation>Cv-Werte</translation>
    </message>
    <message>
        <source>Valve Sizes</source>
        <translation>Ventilgrößen</translation>
    </message>
    <message>
        <source>Tabulated values for displacement and capacity are calculated at rating conditions.</source>
        <translation>Die Tabellenwerte für Fördervolumen und Leistung gelten bei Nennbedingungen.</translation>
    </message>
    <message>
        <source>The manual %1 could not be opened, please open it with a PDF viewer.</source>
        <translation>Das Handbuch %1 konnte nicht geöffnet werden, bitte öffnen Sie es mit einem PDF-Betrachter.</translation>
    </message>
    <message>
        <source>PC compressor family</source>
        <translation>PC-Verdichterbaureihe</translation>
    </message>
    <message>
        <source>Ambient Temperature Bins</source>
        <comment>x-axis property on diagram</comment>
        <translation>Klassen der Umgebungstemperatur</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <comment>x-axis property on diagram</comment>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <source>Number of Hours</source>
        <comment>y-axis property on diagram</comment>
        <translation>Anzahl Stunden</translation>
    </message>
    <message>
        <source>Total Cooling Demand</source>
        <comment>y-axis property on diagram</comment>
        <translation>Gesamter Kältebedarf</translation>
    </message>
    <message>
        <source>Coefficient of Performance - COP</source>
        <comment>y-axis property on diagram</comment>
        <translation>Leistungszahl - COP</translation>
    </message>
    <message>
        <source>Total Cooling Capacity</source>
        <comment>y-axis property on diagram</comment>
        <translation>Gesamte Kälteleistung</translation>
    </message>
    <message>
        <source>LT Compressor Selection</source>
        <translation>TK-Verdichterauswahl</translation>
    </message>
    <message>
        <source>MT Compressor Selection</source>
        <translation>NK-Verdichterauswahl</translation>
    </message>
    <message>
        <source>AC Compressor Selection</source>
        <translation>AC-Verdichterauswahl</translation>
    </message>
    <message>
        <source>Parallel Compressor Selection</source>
        <translation>Auswahl der Parallelverdichter</translation>
    </message>
    <message>
        <source> %/°F</source>
        <translation> %/°F</translation>
    </message>
    <message>
        <source>Please select the compressors of the %1 in the compressor tables.</source>
        <translation>Bitte wählen Sie die Verdichter der %1 in den Verdichtertabellen.</translation>
    </message>
    <message>
        <source>The %1 holds more than one tandem unit: a stage of condensing units runs one tandem unit at most, please select its units anew.</source>
        <translation>Die %1 enthält mehr als einen Tandemsatz: Eine Stufe aus Verflüssigungssätzen betreibt höchstens einen Tandemsatz, bitte wählen Sie ihre Sätze neu.</translation>
    </message>
    <message>
        <source>The project file could not be opened. %1</source>
        <translation>Die Projektdatei konnte nicht geöffnet werden. %1</translation>
    </message>
    <message>
        <source>values that cannot be used: %1</source>
        <translation>unbrauchbare Werte: %1</translation>
    </message>
    <message>
        <source>values missing: %1</source>
        <translation>fehlende Werte: %1</translation>
    </message>
    <message>
        <source>The project file %1 was opened; these inputs have their default values instead. %2.</source>
        <translation>Die Projektdatei %1 wurde geöffnet; diese Eingaben haben stattdessen ihre Standardwerte. %2.</translation>
    </message>
    <message>
        <source>The file %1 already exists.
Do you want to replace it?</source>
        <translation>Die Datei %1 existiert bereits.
Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>The project was saved as %1.</source>
        <translation>Das Projekt wurde als %1 gespeichert.</translation>
    </message>
    <message>
        <source>Specific Enthalpy</source>
        <comment>x-axis property on hp-diagram</comment>
        <translation>Spezifische Enthalpie</translation>
    </message>
    <message>
        <source>Pressure</source>
        <comment>y-axis property on hp-diagram</comment>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>menu entry</comment>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>menu entry</comment>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>menu entry</comment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <comment>menu entry</comment>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Documentation</source>
        <comment>menu entry</comment>
        <translation>&amp;Dokumentation</translation>
    </message>
    <message>
        <source>Debug</source>
        <comment>menu entry</comment>
        <translation>D&amp;iagnose</translation>
    </message>
    <message>
        <source>Currency</source>
        <comment>menu entry</comment>
        <translation>&amp;Währung</translation>
    </message>
    <message>
        <source>User Details</source>
        <comment>menu entry</comment>
        <translation>&amp;Benutzerangaben</translation>
    </message>
    <message>
        <source>Project Details</source>
        <comment>menu entry</comment>
        <translation>&amp;Projektangaben</translation>
    </message>
    <message>
        <source>Design Calculation</source>
        <comment>menu entry</comment>
        <translation>&amp;Auslegungsberechnung</translation>
    </message>
    <message>
        <source>Create Report</source>
        <comment>menu entry</comment>
        <translation>Bericht &amp;erstellen</translation>
    </message>
    <message>
        <source>New</source>
        <comment>menu entry</comment>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <comment>menu entry</comment>
        <translation>Standardeinstellungen wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>menu entry</comment>
        <translation>A&amp;bbrechen</translation>
    </message>
    <message>
        <source>Seasonal Efficiency</source>
        <comment>menu entry</comment>
        <translation>&amp;Jahreseffizienz</translation>
    </message>
    <message>
        <source>Save PDF Report</source>
        <comment>menu entry</comment>
        <translation>Bericht als &amp;PDF speichern</translation>
    </message>
    <message>
        <source>Print Report</source>
        <comment>menu entry</comment>
        <translation>Bericht &amp;drucken</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <comment>menu entry</comment>
        <translation>Nach E&amp;xcel exportieren</translation>
    </message>
    <message>
        <source>Selection Calculation</source>
        <comment>menu entry</comment>
        <translation>Aus&amp;wahlberechnung</translation>
    </message>
    <message>
        <source>The settings of the last session were restored; these inputs have their default values instead. %1.</source>
        <translation>Die Einstellungen der letzten Sitzung wurden wiederhergestellt; diese Eingaben haben stattdessen ihre Standardwerte. %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was raised to %2 so that it stays above the evaporating pressure of &quot;%3&quot;.</source>
        <translation>&quot;%1&quot; wurde auf %2 angehoben, damit der Wert über dem Verdampfungsdruck von &quot;%3&quot; bleibt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was set to %2 so that &quot;%3&quot; less &quot;%4&quot; stays above the evaporating pressure of &quot;%5&quot;.</source>
        <translation>&quot;%1&quot; wurde auf %2 gesetzt, damit &quot;%3&quot; abzüglich &quot;%4&quot; über dem Verdampfungsdruck von &quot;%5&quot; bleibt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; less &quot;%2&quot; does not lie above the evaporating pressure of &quot;%3&quot;.</source>
        <translation>&quot;%1&quot; abzüglich &quot;%2&quot; liegt nicht über dem Verdampfungsdruck von &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not lie above the evaporating pressure of &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; liegt nicht über dem Verdampfungsdruck von &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Pressure levels in system incorrect:</source>
        <translation>Die Druckniveaus der Anlage sind fehlerhaft:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must lie above &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; muss über &quot;%2&quot; liegen.</translation>
    </message>
    <message>
        <source>The maximum is %1 and the minimum %2.</source>
        <translation>Das Maximum beträgt %1, das Minimum %2.</translation>
    </message>
    <message>
        <source>The maximum gas cooler pressure, %1, lies below the minimum, %2.</source>
        <translation>Der maximale Gaskühlerdruck, %1, liegt unter dem minimalen, %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; are both %3, but the control strategy &quot;%4&quot; raises the high pressure between these two temperatures and needs them apart.</source>
        <translation>&quot;%1&quot; und &quot;%2&quot; betragen beide %3, die Regelstrategie &quot;%4&quot; hebt den Hochdruck aber zwischen diesen beiden Temperaturen an und braucht zwei verschiedene Werte.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) lies below &quot;%3&quot; (%4), but the control strategy &quot;%5&quot; raises the high pressure from the subcritical limit up to the transcritical one.</source>
        <translation>&quot;%1&quot; (%2) liegt unter &quot;%3&quot; (%4), die Regelstrategie &quot;%5&quot; hebt den Hochdruck aber von der unterkritischen bis zur transkritischen Grenze an.</translation>
    </message>
    <message>
        <source>The subcritical one is at %1, the transcritical one at %2.</source>
        <translation>Der unterkritische liegt bei %1, der transkritische bei %2.</translation>
    </message>
    <message>
        <source>The project file holds &quot;%1&quot; at %2, below &quot;%3&quot; at %4.</source>
        <translation>Die Projektdatei enthält &quot;%1&quot; mit %2, unter &quot;%3&quot; mit %4.</translation>
    </message>
    <message>
        <source>The settings of the last session hold &quot;%1&quot; at %2, below &quot;%3&quot; at %4.</source>
        <translation>Die Einstellungen der letzten Sitzung enthalten &quot;%1&quot; mit %2, unter &quot;%3&quot; mit %4.</translation>
    </message>
    <message>
        <source>Crossed trigger points cannot be used: &quot;%1&quot; keeps its default value %2 and &quot;%3&quot; %4.</source>
        <translation>Gekreuzte Umschaltpunkte sind nicht verwendbar: &quot;%1&quot; behält den Standardwert %2 und &quot;%3&quot; %4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was read as %2, which does not match &quot;%3&quot; of %4: it is now %5, the saturation temperature at that pressure.</source>
        <translation>&quot;%1&quot; wurde als %2 gelesen, was nicht zu &quot;%3&quot; von %4 passt: der Wert ist jetzt %5, die Sättigungstemperatur bei diesem Druck.</translation>
    </message>
    <message>
        <source>Annual cooling delivered</source>
        <translation>Jährlich gelieferte Kälte</translation>
    </message>
    <message>
        <source>Plant standing, no cooling delivered</source>
        <translation>Anlage steht, keine Kälte geliefert</translation>
    </message>
</context>
<context>
    <name>PlotThermoWidget</name>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Current point:</source>
        <translation>Aktueller Punkt:</translation>
    </message>
    <message>
        <source>Start plotting</source>
        <translation>Zeichnen starten</translation>
    </message>
    <message>
        <source>Cancel plotting</source>
        <translation>Zeichnen abbrechen</translation>
    </message>
    <message>
        <source>Show points table</source>
        <translation>Punktetabelle anzeigen</translation>
    </message>
</context>
<context>
    <name>PrintPreviewWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>No preview available, update the calculation to generate the report.</source>
        <translation>Keine Vorschau vorhanden, aktualisieren Sie die Berechnung, um den Bericht zu erzeugen.</translation>
    </message>
    <message>
        <source>%L1</source>
        <translation>%L1</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Dokument drucken</translation>
    </message>
    <message>
        <source>Select output file</source>
        <translation>Ausgabedatei wählen</translation>
    </message>
    <message>
        <source>PDF Files(*.pdf);;All Files (*)</source>
        <translation>PDF-Dateien (*.pdf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Der Bericht konnte nicht als %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The report image %1 could not be written; the report leaves it out.</source>
        <translation>Das Berichtsbild %1 konnte nicht geschrieben werden; der Bericht lässt es weg.</translation>
    </message>
    <message>
        <source>Printed by: </source>
        <translation>Gedruckt von: </translation>
    </message>
    <message>
        <source>Date of print: </source>
        <translation>Druckdatum: </translation>
    </message>
    <message>
        <source>Project Details</source>
        <translation>Projektangaben</translation>
    </message>
    <message>
        <source>System Specifications</source>
        <translation>Anlagenspezifikation</translation>
    </message>
    <message>
        <source>System Diagrams</source>
        <translation>Anlagenschemata</translation>
    </message>
    <message>
        <source>System Overview</source>
        <translation>Anlagenübersicht</translation>
    </message>
    <message>
        <source>Compressor Selection</source>
        <translation>Verdichterauswahl</translation>
    </message>
    <message>
        <source>LT Stage</source>
        <translation>TK-Stufe</translation>
    </message>
    <message>
        <source>MT Stage</source>
        <translation>NK-Stufe</translation>
    </message>
    <message>
        <source>AC Stage</source>
        <translation>AC-Stufe</translation>
    </message>
    <message>
        <source>PC Stage</source>
        <translation>PV-Stufe</translation>
    </message>
    <message>
        <source>Heat Exchanger Configuration</source>
        <translation>Konfiguration der Wärmeübertrager</translation>
    </message>
    <message>
        <source>Heat Exchanger Capacities</source>
        <translation>Leistungen der Wärmeübertrager</translation>
    </message>
    <message>
        <source>No features activated</source>
        <translation>Keine Optionen aktiviert</translation>
    </message>
    <message>
        <source>Detailed PI Diagram</source>
        <translation>Detailliertes R&amp;I-Fließschema</translation>
    </message>
    <message>
        <source>Detailed ph-diagram</source>
        <translation>Detailliertes p-h-Diagramm</translation>
    </message>
    <message>
        <source>Seasonal Efficiency</source>
        <translation>Jahreseffizienz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Glacimo is an aid for selecting compressors, condensing units and controls for transcritical CO2 refrigeration systems by location, application and accessibility class under the applicable standards.&lt;/p&gt;&lt;p&gt;The tool and all information it contains or generates are provided as they are, without any warranty, express or implied, of correctness, completeness or fitness for a particular purpose.&lt;/p&gt;&lt;p&gt;Figures of running costs, energy use and emissions are estimates for comparing systems with each other; they are no prediction of the costs of a real installation.&lt;/p&gt;&lt;p&gt;The user must validate the results and the fitness of the selected products for the application, and bears the responsibility for the risk assessment of the installation.&lt;/p&gt;&lt;p&gt;No liability is accepted for any loss or damage arising from:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;errors or omissions in the tool or its results;&lt;/li&gt;&lt;li&gt;content of other parties reached through links;&lt;/li&gt;&lt;li&gt;the tool or its data being unavailable;&lt;/li&gt;&lt;li&gt;the use of the tool or of its results;&lt;/li&gt;&lt;li&gt;technical malfunctions;&lt;/li&gt;&lt;li&gt;the use of equipment or software together with the tool.&lt;/li&gt;&lt;/ul&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Glacimo ist ein Hilfsmittel zur Auswahl von Verdichtern, Verflüssigungssätzen und Regelungen für transkritische CO2-Kälteanlagen nach Standort, Anwendung und Aufstellungsbereich gemäß den geltenden Normen.&lt;/p&gt;&lt;p&gt;Das Werkzeug und alle Informationen, die es enthält oder erzeugt, werden ohne jede ausdrückliche oder stillschweigende Gewähr für Richtigkeit, Vollständigkeit oder Eignung für einen bestimmten Zweck bereitgestellt.&lt;/p&gt;&lt;p&gt;Angaben zu Betriebskosten, Energieverbrauch und Emissionen sind Schätzwerte für den Vergleich von Anlagen untereinander; sie sind keine Vorhersage der Kosten einer realen Anlage.&lt;/p&gt;&lt;p&gt;Der Anwender muss die Ergebnisse und die Eignung der gewählten Produkte für die Anwendung prüfen und trägt die Verantwortung für die Risikobeurteilung der Anlage.&lt;/p&gt;&lt;p&gt;Jede Haftung für Verluste oder Schäden ist ausgeschlossen, die entstehen durch:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Fehler oder Auslassungen im Werkzeug oder in seinen Ergebnissen;&lt;/li&gt;&lt;li&gt;Inhalte Dritter, die über Verweise erreicht werden;&lt;/li&gt;&lt;li&gt;die Nichtverfügbarkeit des Werkzeugs oder seiner Daten;&lt;/li&gt;&lt;li&gt;die Verwendung des Werkzeugs oder seiner Ergebnisse;&lt;/li&gt;&lt;li&gt;technische Störungen;&lt;/li&gt;&lt;li&gt;die Verwendung von Geräten oder Software zusammen mit dem Werkzeug.&lt;/li&gt;&lt;/ul&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Updating report preview...</source>
        <translation>Berichtsvorschau wird aktualisiert...</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>Finished report preview.</source>
        <translation>Berichtsvorschau fertig.</translation>
    </message>
    <message>
        <source>The results were copied to the clipboard, paste them into a spreadsheet.</source>
        <translation>Die Ergebnisse wurden in die Zwischenablage kopiert, fügen Sie sie in eine Tabellenkalkulation ein.</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2</source>
        <translation>Der Bericht konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>There are no results to export, create the report first.</source>
        <translation>Es gibt keine Ergebnisse zum Exportieren, erstellen Sie zuerst den Bericht.</translation>
    </message>
</context>
<context>
    <name>ProductTableModel</name>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Suction pressure limit has not been initialized properly.</source>
        <translation>Die Grenze des Saugdrucks wurde nicht richtig initialisiert.</translation>
    </message>
    <message>
        <source>Discharge pressure limit has not been initialized properly.</source>
        <translation>Die Grenze des Hochdrucks wurde nicht richtig initialisiert.</translation>
    </message>
    <message>
        <source>Compressor object is not valid.</source>
        <translation>Das Verdichterobjekt ist ungültig.</translation>
    </message>
    <message>
        <source>Maximum allowable suction pressure too high, %L1 &lt; %L2.</source>
        <translation>Maximal zulässiger Saugdruck zu hoch, %L1 &lt; %L2.</translation>
    </message>
    <message>
        <source>Maximum allowable discharge pressure too high, %L1 &lt; %L2.</source>
        <translation>Maximal zulässiger Hochdruck zu hoch, %L1 &lt; %L2.</translation>
    </message>
    <message>
        <source>Operating conditions: </source>
        <translation>Betriebsbedingungen: </translation>
    </message>
    <message>
        <source>T_evap</source>
        <translation>T_evap</translation>
    </message>
    <message>
        <source>T_cond</source>
        <translation>T_cond</translation>
    </message>
    <message>
        <source>p_liq</source>
        <translation>p_liq</translation>
    </message>
    <message>
        <source>T_gc</source>
        <translation>T_gc</translation>
    </message>
    <message>
        <source>p_disc</source>
        <translation>p_disc</translation>
    </message>
    <message>
        <source>Displacement with a 50Hz power supply.</source>
        <translation>Fördervolumen bei 50-Hz-Netzversorgung.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Power Supply</source>
        <translation>Stromversorgung</translation>
    </message>
    <message>
        <source>Rated Displacement</source>
        <translation>Nennfördervolumen</translation>
    </message>
    <message>
        <source>Rated Capacity</source>
        <translation>Nennleistung</translation>
    </message>
    <message>
        <source>Variable Speed</source>
        <translation>Drehzahlgeregelt</translation>
    </message>
    <message>
        <source>Fixed Speed</source>
        <translation>Feste Drehzahl</translation>
    </message>
    <message>
        <source>%L1x&amp;nbsp;%2</source>
        <comment>overview compressor list</comment>
        <translation>%L1x&amp;nbsp;%2</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Anzahl</translation>
    </message>
</context>
<context>
    <name>ProjectFiles</name>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Die Datei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: it is no settings file.</source>
        <translation>Die Datei %1 ist beschädigt: Sie ist keine Einstellungsdatei.</translation>
    </message>
    <message>
        <source>The file %1 is not a project file of %2.</source>
        <translation>Die Datei %1 ist keine Projektdatei von %2.</translation>
    </message>
    <message>
        <source>The project could not be saved as %1: %2</source>
        <translation>Das Projekt konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>the temporary file %1 could not be written</source>
        <translation>die temporäre Datei %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2.</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The file %1 is too large for a project file (%2 MB; at most %3 MB).</source>
        <translation>Die Datei %1 ist zu groß für eine Projektdatei (%2 MB; höchstens %3 MB).</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>sie ist ein Ordner</translation>
    </message>
    <message>
        <source>it is no regular file but a pipe, a device or a socket</source>
        <translation>sie ist keine gewöhnliche Datei, sondern eine Pipe, ein Gerät oder ein Socket</translation>
    </message>
    <message>
        <source>The file %1 is too large for a settings file (%2 MB; at most %3 MB).</source>
        <translation>Die Datei %1 ist zu groß für eine Einstellungsdatei (%2 MB; höchstens %3 MB).</translation>
    </message>
    <message>
        <source>The settings could not be saved as %1: %2</source>
        <translation>Die Einstellungen konnten nicht als %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>QMainWindowCalculator</name>
    <message>
        <source>Error %L1: %2.</source>
        <translation>Fehler %L1: %2.</translation>
    </message>
    <message>
        <source>No location is chosen for the seasonal calculation, no calculation scheduled.</source>
        <translation>Für die Jahresberechnung ist kein Standort gewählt, es wird keine Berechnung geplant.</translation>
    </message>
    <message>
        <source>%1: The minimum condensing temperature has been increased to %2 due to the selected compressors.</source>
        <translation>%1: Die minimale Verflüssigungstemperatur wurde wegen der gewählten Verdichter auf %2 angehoben.</translation>
    </message>
    <message>
        <source>%1: The maximum gas cooler pressure has been decreased to %2 due to the selected compressors.</source>
        <translation>%1: Der maximale Gaskühlerdruck wurde wegen der gewählten Verdichter auf %2 gesenkt.</translation>
    </message>
    <message>
        <source>No condensing unit of the chosen families can be used at the system&apos;s maximum pressures, please check the families and pressures.</source>
        <translation>Kein Verflüssigungssatz der gewählten Baureihen ist für die maximalen Drücke der Anlage zugelassen, bitte prüfen Sie Baureihen und Drücke.</translation>
    </message>
</context>
<context>
    <name>QMainWindowResults</name>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Heat reclaim temperature mismatch: %1 is higher than the %2 discharge temperature.</source>
        <translation>Temperatur der Wärmerückgewinnung passt nicht: %1 liegt über der Heißgastemperatur von %2.</translation>
    </message>
    <message>
        <source>Heat reclaim temperature mismatch: %1 is lower than the %2 gas cooler outlet temperature.</source>
        <translation>Temperatur der Wärmerückgewinnung passt nicht: %1 liegt unter der Gaskühler-Austrittstemperatur von %2.</translation>
    </message>
    <message>
        <source>Heat reclaim mass flow rate mismatch: %1 vs. %2.</source>
        <translation>Massenstrom der Wärmerückgewinnung passt nicht: %1 gegenüber %2.</translation>
    </message>
    <message>
        <source>Too low heat reclaim capacity: %1 vs. %2</source>
        <translation>Zu geringe Wärmerückgewinnungsleistung: %1 gegenüber %2</translation>
    </message>
    <message>
        <source>No %1 results available, please check your calculation.</source>
        <translation>Keine Ergebnisse für %1 vorhanden, bitte prüfen Sie Ihre Berechnung.</translation>
    </message>
    <message>
        <source>Error %L1: Invalid %2 results, please check your calculation: %3</source>
        <translation>Fehler %L1: Ungültige Ergebnisse für %2, bitte prüfen Sie Ihre Berechnung: %3</translation>
    </message>
    <message>
        <source>The results for the %1</source>
        <translation>Die Ergebnisse für %1</translation>
    </message>
    <message>
        <source> did not trigger any errors or warnings.</source>
        <translation> hat keine Fehler oder Warnungen ausgelöst.</translation>
    </message>
    <message>
        <source>Configuration of condensing units succeeded.</source>
        <translation>Die Verflüssigungssätze wurden erfolgreich konfiguriert.</translation>
    </message>
    <message>
        <source>Configuration of condensing units failed, please check your calculation.</source>
        <translation>Die Konfiguration der Verflüssigungssätze ist fehlgeschlagen, bitte prüfen Sie Ihre Berechnung.</translation>
    </message>
    <message>
        <source>The COP calculation failed for %1, please review the results</source>
        <translation>Die COP-Berechnung für %1 ist fehlgeschlagen, bitte prüfen Sie die Ergebnisse</translation>
    </message>
    <message>
        <source>0.7</source>
        <translation>0.7</translation>
    </message>
    <message>
        <source>Subcooling of %1 too large: the gas cooler outlet would lie at %2, below the triple point of the refrigerant (%3), and the plant cannot run subcritical. Please reduce the subcooling.</source>
        <translation>Unterkühlung von %1 zu groß: der Gaskühleraustritt läge bei %2, unter dem Tripelpunkt des Kältemittels (%3), und die Anlage kann nicht unterkritisch arbeiten. Bitte verringern Sie die Unterkühlung.</translation>
    </message>
    <message>
        <source>Subcooling of %1 too large: the gas cooler outlet would lie at %2, below the ambient (%3) that cools it; it is held at the ambient. Please reduce the subcooling.</source>
        <translation>Unterkühlung von %1 zu groß: der Gaskühleraustritt läge bei %2, unter der Umgebungstemperatur (%3), die ihn kühlt; er wird auf der Umgebungstemperatur gehalten. Bitte verringern Sie die Unterkühlung.</translation>
    </message>
    <message>
        <source>Approach of %1 too large: the gas cooler outlet lies at %2, %3 above the ambient (%4), and the receiver is fed %5 liquid (%6 with the outlet at the ambient); the evaporators get too little. Please reduce the approach.</source>
        <translation>Grädigkeit von %1 zu groß: der Gaskühleraustritt liegt bei %2, %3 über der Umgebungstemperatur (%4), und der Sammler erhält %5 Flüssigkeit (%6 mit dem Austritt auf Umgebungstemperatur); die Verdampfer erhalten zu wenig. Bitte verringern Sie die Grädigkeit.</translation>
    </message>
    <message>
        <source>The COPs shown for %1 lie outside what a plant between its evaporating and heat rejection temperatures can reach, please review the results</source>
        <translation>Die angezeigten COPs für %1 liegen außerhalb dessen, was eine Anlage zwischen ihren Verdampfungs- und Wärmeabgabetemperaturen erreichen kann, bitte überprüfen Sie die Ergebnisse</translation>
    </message>
    <message>
        <source>The COPs shown for %1 (total %2) lie outside what a plant between its evaporating and heat rejection temperatures can reach, please review the results</source>
        <translation>Die angezeigten COPs für %1 (gesamt %2) liegen außerhalb dessen, was eine Anlage zwischen ihren Verdampfungs- und Wärmeabgabetemperaturen erreichen kann, bitte überprüfen Sie die Ergebnisse</translation>
    </message>
</context>
<context>
    <name>QMainWindowStates</name>
    <message>
        <source>Initialization initializing.</source>
        <translation>Initialisierung wird initialisiert.</translation>
    </message>
    <message>
        <source>Initialization ready.</source>
        <translation>Initialisierung bereit.</translation>
    </message>
    <message>
        <source>Initialization pending.</source>
        <translation>Initialisierung ausstehend.</translation>
    </message>
    <message>
        <source>Initialization running.</source>
        <translation>Initialisierung läuft.</translation>
    </message>
    <message>
        <source>Initialization finished.</source>
        <translation>Initialisierung beendet.</translation>
    </message>
    <message>
        <source>Initialization done.</source>
        <translation>Initialisierung abgeschlossen.</translation>
    </message>
    <message>
        <source>Initialization canceled.</source>
        <translation>Initialisierung abgebrochen.</translation>
    </message>
    <message>
        <source>Initialization error.</source>
        <translation>Initialisierung fehlerhaft.</translation>
    </message>
    <message>
        <source>Cycle selection initializing.</source>
        <translation>Kreislaufauswahl wird initialisiert.</translation>
    </message>
    <message>
        <source>Cycle selection ready.</source>
        <translation>Kreislaufauswahl bereit.</translation>
    </message>
    <message>
        <source>Cycle selection pending.</source>
        <translation>Kreislaufauswahl ausstehend.</translation>
    </message>
    <message>
        <source>Cycle selection running.</source>
        <translation>Kreislaufauswahl läuft.</translation>
    </message>
    <message>
        <source>Cycle selection finished.</source>
        <translation>Kreislaufauswahl beendet.</translation>
    </message>
    <message>
        <source>Cycle selection done.</source>
        <translation>Kreislaufauswahl abgeschlossen.</translation>
    </message>
    <message>
        <source>Cycle selection canceled.</source>
        <translation>Kreislaufauswahl abgebrochen.</translation>
    </message>
    <message>
        <source>Cycle selection error.</source>
        <translation>Kreislaufauswahl fehlerhaft.</translation>
    </message>
    <message>
        <source>Selection calculation initializing.</source>
        <translation>Auswahlberechnung wird initialisiert.</translation>
    </message>
    <message>
        <source>Selection calculation ready.</source>
        <translation>Auswahlberechnung bereit.</translation>
    </message>
    <message>
        <source>Selection calculation pending.</source>
        <translation>Auswahlberechnung ausstehend.</translation>
    </message>
    <message>
        <source>Selection calculation running.</source>
        <translation>Auswahlberechnung läuft.</translation>
    </message>
    <message>
        <source>Selection calculation finished.</source>
        <translation>Auswahlberechnung beendet.</translation>
    </message>
    <message>
        <source>Selection calculation done.</source>
        <translation>Auswahlberechnung abgeschlossen.</translation>
    </message>
    <message>
        <source>Selection calculation canceled.</source>
        <translation>Auswahlberechnung abgebrochen.</translation>
    </message>
    <message>
        <source>Selection calculation error.</source>
        <translation>Auswahlberechnung fehlerhaft.</translation>
    </message>
    <message>
        <source>Design calculation initializing.</source>
        <translation>Auslegungsberechnung wird initialisiert.</translation>
    </message>
    <message>
        <source>Design calculation ready.</source>
        <translation>Auslegungsberechnung bereit.</translation>
    </message>
    <message>
        <source>Design calculation pending.</source>
        <translation>Auslegungsberechnung ausstehend.</translation>
    </message>
    <message>
        <source>Design calculation running.</source>
        <translation>Auslegungsberechnung läuft.</translation>
    </message>
    <message>
        <source>Design calculation finished.</source>
        <translation>Auslegungsberechnung beendet.</translation>
    </message>
    <message>
        <source>Design calculation done.</source>
        <translation>Auslegungsberechnung abgeschlossen.</translation>
    </message>
    <message>
        <source>Design calculation canceled.</source>
        <translation>Auslegungsberechnung abgebrochen.</translation>
    </message>
    <message>
        <source>Design calculation error.</source>
        <translation>Auslegungsberechnung fehlerhaft.</translation>
    </message>
    <message>
        <source>Seasonal calculation initializing.</source>
        <translation>Jahresberechnung wird initialisiert.</translation>
    </message>
    <message>
        <source>Seasonal calculation ready.</source>
        <translation>Jahresberechnung bereit.</translation>
    </message>
    <message>
        <source>Seasonal calculation pending.</source>
        <translation>Jahresberechnung ausstehend.</translation>
    </message>
    <message>
        <source>Seasonal calculation running.</source>
        <translation>Jahresberechnung läuft.</translation>
    </message>
    <message>
        <source>Seasonal calculation finished.</source>
        <translation>Jahresberechnung beendet.</translation>
    </message>
    <message>
        <source>Seasonal calculation done.</source>
        <translation>Jahresberechnung abgeschlossen.</translation>
    </message>
    <message>
        <source>Seasonal calculation canceled.</source>
        <translation>Jahresberechnung abgebrochen.</translation>
    </message>
    <message>
        <source>Seasonal calculation error.</source>
        <translation>Jahresberechnung fehlerhaft.</translation>
    </message>
    <message>
        <source>Report generation initializing.</source>
        <translation>Berichterstellung wird initialisiert.</translation>
    </message>
    <message>
        <source>Report generation ready.</source>
        <translation>Berichterstellung bereit.</translation>
    </message>
    <message>
        <source>Report generation pending.</source>
        <translation>Berichterstellung ausstehend.</translation>
    </message>
    <message>
        <source>Report generation running.</source>
        <translation>Berichterstellung läuft.</translation>
    </message>
    <message>
        <source>Report generation finished.</source>
        <translation>Berichterstellung beendet.</translation>
    </message>
    <message>
        <source>Report generation done.</source>
        <translation>Berichterstellung abgeschlossen.</translation>
    </message>
    <message>
        <source>Report generation canceled.</source>
        <translation>Berichterstellung abgebrochen.</translation>
    </message>
    <message>
        <source>Report generation error.</source>
        <translation>Berichterstellung fehlerhaft.</translation>
    </message>
    <message>
        <source>Result export initializing.</source>
        <translation>Ergebnisexport wird initialisiert.</translation>
    </message>
    <message>
        <source>Result export ready.</source>
        <translation>Ergebnisexport bereit.</translation>
    </message>
    <message>
        <source>Result export pending.</source>
        <translation>Ergebnisexport ausstehend.</translation>
    </message>
    <message>
        <source>Result export running.</source>
        <translation>Ergebnisexport läuft.</translation>
    </message>
    <message>
        <source>Result export finished.</source>
        <translation>Ergebnisexport beendet.</translation>
    </message>
    <message>
        <source>Result export done.</source>
        <translation>Ergebnisexport abgeschlossen.</translation>
    </message>
    <message>
        <source>Result export canceled.</source>
        <translation>Ergebnisexport abgebrochen.</translation>
    </message>
    <message>
        <source>Result export error.</source>
        <translation>Ergebnisexport fehlerhaft.</translation>
    </message>
    <message>
        <source>Undefined behavior.</source>
        <translation>Undefiniertes Verhalten.</translation>
    </message>
    <message>
        <source>Design calculation finished, but with stages that deliver nothing: %1.</source>
        <translation>Auslegungsberechnung beendet, aber mit Stufen, die nichts liefern: %1.</translation>
    </message>
    <message>
        <source>Seasonal calculation finished, but with stages that deliver nothing in some bins: %1.</source>
        <translation>Saisonale Berechnung beendet, aber mit Stufen, die in einigen Klassen nichts liefern: %1.</translation>
    </message>
</context>
<context>
    <name>QMainWindowUtilities</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>LT stage</source>
        <translation>TK-Stufe</translation>
    </message>
    <message>
        <source>MT stage</source>
        <translation>NK-Stufe</translation>
    </message>
    <message>
        <source>PC stage</source>
        <translation>PV-Stufe</translation>
    </message>
    <message>
        <source>AC stage</source>
        <translation>AC-Stufe</translation>
    </message>
    <message>
        <source>The saturation table of R744 cannot be shown: the fluid properties are not available.</source>
        <translation>Die Sättigungstabelle von R744 kann nicht angezeigt werden: Die Stoffwerte sind nicht verfügbar.</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>General issues</source>
        <translation>Allgemeine Hinweise</translation>
    </message>
    <message>
        <source>The compressor selection is not available: %1</source>
        <translation>Die Verdichterauswahl ist nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>The fluid properties are not available: %1</source>
        <translation>Die Stoffwerte sind nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>%1 (as written in %2)</source>
        <translation>%1 (so geschrieben auf %2)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 v%2 / data version: %3 / schema version: %4 / library version: %5</source>
        <translation>%1 v%2 / Datenversion: %3 / Schemaversion: %4 / Bibliotheksversion: %5</translation>
    </message>
    <message>
        <source>climate data bin 0 conditions (daytime)</source>
        <translation>Bedingungen der Klimadatenklasse 0 (Tag)</translation>
    </message>
    <message>
        <source>climate data bin 0 conditions (nighttime)</source>
        <translation>Bedingungen der Klimadatenklasse 0 (Nacht)</translation>
    </message>
    <message>
        <source>climate data bin 1 conditions (daytime)</source>
        <translation>Bedingungen der Klimadatenklasse 1 (Tag)</translation>
    </message>
    <message>
        <source>climate data bin 1 conditions (nighttime)</source>
        <translation>Bedingungen der Klimadatenklasse 1 (Nacht)</translation>
    </message>
    <message>
        <source>climate data bin 2 conditions (daytime)</source>
        <translation>Bedingungen der Klimadatenklasse 2 (Tag)</translation>
    </message>
    <message>
        <source>climate data bin 2 conditions (nighttime)</source>
        <translation>Bedingungen der Klimadatenklasse 2 (Nacht)</translation>
    </message>
    <message>
        <source>climate data bin 3 conditions (daytime)</source>
        <translation>Bedingungen der Klimadatenklasse 3 (Tag)</translation>
    </message>
    <message>
        <source>climate data bin 3 conditions (nighttime)</source>
        <translation>Bedingungen der Klimadatenklasse 3 (Nacht)</translation>
    </message>
    <message>
        <source>climate data bin 4 conditions (daytime)</source>
        <translation>Bedingungen der Klimadatenklasse 4 (Tag)</translation>
    </message>
    <message>
        <source>climate data bin 4 conditions (nighttime)</source>
        <translation>Bedingungen der Klimadatenklasse 4 (Nacht)</translation>
    </message>
    <message>
        <source>climate data bin 5 conditions (daytime)</source>
        <translation>Bedingungen der Klimadatenklasse 5 (Tag)</translation>
    </message>
    <message>
        <source>climate data bin 5 conditions (nighttime)</source>
        <translation>Bedingungen der Klimadatenklasse 5 (Nacht)</translation>
    </message>
    <message>
        <source>climate data bin 6 conditions (daytime)</source>
        <translation>Bedingungen der Klimadatenklasse 6 (Tag)</translation>
    </message>
    <message>
        <source>climate data bin 6 conditions (nighttime)</source>
        <translation>Bedingungen der Klimadatenklasse 6 (Nacht)</translation>
    </message>
    <message>
        <source>climate data bin 7 conditions (daytime)</source>
        <translation>Bedingungen der Klimadatenklasse 7 (Tag)</translation>
    </message>
    <message>
        <source>climate data bin 7 conditions (nighttime)</source>
        <translation>Bedingungen der Klimadatenklasse 7 (Nacht)</translation>
    </message>
    <message>
        <source>climate data bin 8 conditions (daytime)</source>
        <translation>Bedingungen der Klimadatenklasse 8 (Tag)</translation>
    </message>
    <message>
        <source>climate data bin 8 conditions (nighttime)</source>
        <translation>Bedingungen der Klimadatenklasse 8 (Nacht)</translation>
    </message>
    <message>
        <source>climate data bin 9 conditions (daytime)</source>
        <translation>Bedingungen der Klimadatenklasse 9 (Tag)</translation>
    </message>
    <message>
        <source>climate data bin 9 conditions (nighttime)</source>
        <translation>Bedingungen der Klimadatenklasse 9 (Nacht)</translation>
    </message>
    <message>
        <source>climate data bin 10 conditions (daytime)</source>
        <translation>Bedingungen der Klimadatenklasse 10 (Tag)</translation>
    </message>
    <message>
        <source>climate data bin 10 conditions (nighttime)</source>
        <translation>Bedingungen der Klimadatenklasse 10 (Nacht)</translation>
    </message>
    <message>
        <source>climate data bin 11 conditions (daytime)</source>
        <translation>Bedingungen der Klimadatenklasse 11 (Tag)</translation>
    </message>
    <message>
        <source>climate data bin 11 conditions (nighttime)</source>
        <translation>Bedingungen der Klimadatenklasse 11 (Nacht)</translation>
    </message>
    <message>
        <source>climate data bin 12 conditions (daytime)</source>
        <translation>Bedingungen der Klimadatenklasse 12 (Tag)</translation>
    </message>
    <message>
        <source>climate data bin 12 conditions (nighttime)</source>
        <translation>Bedingungen der Klimadatenklasse 12 (Nacht)</translation>
    </message>
    <message>
        <source>automatic selection</source>
        <translation>automatische Auswahl</translation>
    </message>
    <message>
        <source>design conditions</source>
        <translation>Auslegungsbedingungen</translation>
    </message>
    <message>
        <source>valve sizing conditions for HPV</source>
        <translation>Ventilauslegungsbedingungen für HPV</translation>
    </message>
    <message>
        <source>valve sizing conditions for BPV</source>
        <translation>Ventilauslegungsbedingungen für BPV</translation>
    </message>
    <message>
        <source>minimum capacity</source>
        <translation>minimale Leistung</translation>
    </message>
    <message>
        <source>maximum capacity</source>
        <translation>maximale Leistung</translation>
    </message>
    <message>
        <source>special conditions</source>
        <translation>Sonderbedingungen</translation>
    </message>
    <message>
        <source>Short description of the Standard Booster system configuration, 1st paragraph.</source>
        <translation>Der Standard-Booster ist die grundlegende transkritische CO2-Anlage für Supermärkte. Die Tiefkühlverdichter (TK) saugen den Dampf der TK-Verdampfer ab und fördern ihn in die Saugleitung der Normalkühlverdichter (NK), wo er sich mit dem Dampf der NK-Verdampfer mischt. Die NK-Verdichter verdichten den gesamten Massenstrom auf Hochdruck, und der Gaskühler gibt die Wärme an die Umgebungsluft ab: transkritisch, wenn das Kältemittel den Gaskühler oberhalb von etwa 31 °C, der kritischen Temperatur von CO2, verlässt, und darunter als Verflüssiger.</translation>
    </message>
    <message>
        <source>Short description of the Standard Booster system configuration, 2nd paragraph.</source>
        <translation>Das Hochdruckregelventil (HPV) regelt den Gaskühlerdruck auf den besten COP und entspannt das Kältemittel in den Mitteldrucksammler. Die Flüssigkeit aus dem Sammler versorgt über ihre Expansionsventile die NK- und TK-Verdampfer, während das Flashgas über das Bypassventil (BPV) in die NK-Saugleitung gedrosselt wird. Die Anlage ist einfach und robust; bei hohen Umgebungstemperaturen mindern jedoch die Drosselverluste und das erneute Verdichten des Flashgases vom NK-Saugdruck aus ihre Effizienz.</translation>
    </message>
    <message>
        <source>Short description of the Booster Parallel system configuration, 1st paragraph.</source>
        <translation>Der Booster mit Parallelverdichtung ergänzt den Standard-Booster um eine Gruppe von Parallelverdichtern (PV). Sie saugen das Flashgas direkt aus dem Mitteldrucksammler ab und verdichten es auf Hochdruck, anstatt es über das Bypassventil auf den NK-Saugdruck zu drosseln.</translation>
    </message>
    <message>
        <source>Short description of the Booster Parallel system configuration, 2nd paragraph.</source>
        <translation>Da das Flashgas von einem höheren Saugdruck aus verdichtet wird, ist weniger Verdichterleistung nötig. Das erhöht den COP der Anlage vor allem bei hohen Umgebungstemperaturen, wenn ein großer Teil des Kältemittels im Hochdruckregelventil verdampft. Bei niedrigen Umgebungstemperaturen, wenn wenig Flashgas entsteht, schalten die Parallelverdichter ab und das Bypassventil übernimmt.</translation>
    </message>
    <message>
        <source>Short description of the Tavrin QVI ECO system configuration, 1st paragraph.</source>
        <translation>Diese Konfiguration verwendet in der NK-Stufe Scrollverdichter mit Dampfeinspritzung (QVI) zusammen mit einem Economiser. Ein Teil des Kältemittels nach dem Gaskühler wird auf einen Zwischendruck entspannt und im Economiser-Wärmeübertrager verdampft, wo er den Hauptflüssigkeitsstrom unterkühlt; der Dampf wird in den Zwischendruckanschluss der Verdichter eingespritzt, sodass die Verdichtung in einem Verdichter zweistufig erfolgt.</translation>
    </message>
    <message>
        <source>Short description of the Tavrin QVI ECO system configuration, 2nd paragraph.</source>
        <translation>Die unterkühlte Flüssigkeit erhöht die spezifische Kälteleistung der Verdampfer, während der eingespritzte Dampf nur vom Zwischendruck aus verdichtet wird. Das senkt die Leistungsaufnahme und die Heißgastemperatur und hält die Anlage auch bei hohen Umgebungstemperaturen effizient, ohne eigene Gruppe von Parallelverdichtern.</translation>
    </message>
    <message>
        <source>Short description of the Tavrin QVI Flashtank system configuration, 1st paragraph.</source>
        <translation>In dieser Konfiguration entspannt das Hochdruckregelventil das Kältemittel aus dem Gaskühler in einen Mitteldrucksammler. Das im Sammler abgeschiedene Flashgas wird nicht auf den Saugdruck gedrosselt, sondern in den Zwischendruckanschluss der NK-Scrollverdichter mit Dampfeinspritzung (QVI) eingespritzt.</translation>
    </message>
    <message>
        <source>Short description of the Tavrin QVI Flashtank system configuration, 2nd paragraph.</source>
        <translation>Die gesättigte Flüssigkeit aus dem Sammler versorgt die NK- und TK-Verdampfer. Wie in einer zweistufigen Anlage mit offenem Zwischenbehälter wird das Flashgas nur vom Zwischendruck aus verdichtet, was den COP bei hohen Umgebungstemperaturen verbessert; der Sammlerdruck ergibt sich aus dem Einspritzdruck der Verdichter.</translation>
    </message>
    <message>
        <source>Slightly longer description of the Condensing Unit system configuration, which should have space for about 1500 characters needed in some languages, 1st paragraph.</source>
        <translation>Die Konfiguration mit Verflüssigungssätzen kombiniert kompakte CO2-Verflüssigungssätze mit jeweils eigenen Verdichtern, eigenem Gaskühler und eigener Hochdruckregelung für kleine Läden, Tankstellenshops und dezentrale Anlagen. Die NK-Sätze versorgen die Normalkühlverdampfer direkt und nehmen wie in einem Booster das Druckgas der TK-Sätze auf, die die Tiefkühlverdampfer versorgen. Die NK-Sätze arbeiten mit Scrollverdichtern mit Dampfeinspritzung (QVI) und einem Mitteldrucksammler, sodass das Flashgas nur vom Zwischendruck aus verdichtet wird.</translation>
    </message>
    <message>
        <source>Slightly longer description of the Condensing Unit system configuration, which should have space for about 1500 characters needed in some languages, 2nd paragraph.</source>
        <translation>Anzahl und Größe der Sätze werden so gewählt, dass ihre Gesamtleistung die Auslegungslast mit drehzahlgeregelten Sätzen und Sätzen mit fester Drehzahl deckt; das Programm gibt die gewichtete, die minimale und die maximale Leistung sowie die gewählten Sätze aus. Teillast wird über den Drehzahlbereich der frequenzgeregelten Verdichter abgedeckt; darunter takten die Sätze, was die Jahresberechnung mit einem Taktverlustfaktor berücksichtigt.</translation>
    </message>
    <message>
        <source>invalid ID, not used.</source>
        <translation>ungültige Kennung, nicht verwendet.</translation>
    </message>
    <message>
        <source>basic cycle</source>
        <translation>Grundkreislauf</translation>
    </message>
    <message>
        <source>hot gas bypass</source>
        <translation>Heißgasbypass</translation>
    </message>
    <message>
        <source>heat reclaim</source>
        <translation>Wärmerückgewinnung</translation>
    </message>
    <message>
        <source>liquid injection</source>
        <translation>Flüssigkeitseinspritzung</translation>
    </message>
    <message>
        <source>LT desuperheater</source>
        <translation>TK-Enthitzer</translation>
    </message>
    <message>
        <source>LT suction internal heat exchanger</source>
        <translation>Innerer Wärmeübertrager TK-Saugleitung</translation>
    </message>
    <message>
        <source>LT suction line completion</source>
        <translation>TK-Saugleitung vervollständigt</translation>
    </message>
    <message>
        <source>inverter for PC1</source>
        <translation>Frequenzumrichter für PC1</translation>
    </message>
    <message>
        <source>inverter for MT1</source>
        <translation>Frequenzumrichter für MT1</translation>
    </message>
    <message>
        <source>inverter for LT1</source>
        <translation>Frequenzumrichter für LT1</translation>
    </message>
    <message>
        <source>scroll compressor AC1</source>
        <translation>Scrollverdichter AC1</translation>
    </message>
    <message>
        <source>scroll compressor AC2</source>
        <translation>Scrollverdichter AC2</translation>
    </message>
    <message>
        <source>reciprocating compressor AC1</source>
        <translation>Hubkolbenverdichter AC1</translation>
    </message>
    <message>
        <source>reciprocating compressor AC2</source>
        <translation>Hubkolbenverdichter AC2</translation>
    </message>
    <message>
        <source>scroll compressor PC1</source>
        <translation>Scrollverdichter PC1</translation>
    </message>
    <message>
        <source>scroll compressor PC2</source>
        <translation>Scrollverdichter PC2</translation>
    </message>
    <message>
        <source>reciprocating compressor PC1</source>
        <translation>Hubkolbenverdichter PC1</translation>
    </message>
    <message>
        <source>reciprocating compressor PC2</source>
        <translation>Hubkolbenverdichter PC2</translation>
    </message>
    <message>
        <source>scroll compressor MT1</source>
        <translation>Scrollverdichter MT1</translation>
    </message>
    <message>
        <source>scroll compressor MT2</source>
        <translation>Scrollverdichter MT2</translation>
    </message>
    <message>
        <source>scroll compressor MT3</source>
        <translation>Scrollverdichter MT3</translation>
    </message>
    <message>
        <source>scroll compressor MT4</source>
        <translation>Scrollverdichter MT4</translation>
    </message>
    <message>
        <source>scroll compressor MT5</source>
        <translation>Scrollverdichter MT5</translation>
    </message>
    <message>
        <source>scroll compressor MT6</source>
        <translation>Scrollverdichter MT6</translation>
    </message>
    <message>
        <source>QVI scroll compressor MT1</source>
        <translation>QVI-Scrollverdichter MT1</translation>
    </message>
    <message>
        <source>QVI scroll compressor MT2</source>
        <translation>QVI-Scrollverdichter MT2</translation>
    </message>
    <message>
        <source>QVI scroll compressor MT3</source>
        <translation>QVI-Scrollverdichter MT3</translation>
    </message>
    <message>
        <source>QVI scroll compressor MT4</source>
        <translation>QVI-Scrollverdichter MT4</translation>
    </message>
    <message>
        <source>QVI scroll compressor MT5</source>
        <translation>QVI-Scrollverdichter MT5</translation>
    </message>
    <message>
        <source>QVI scroll compressor MT6</source>
        <translation>QVI-Scrollverdichter MT6</translation>
    </message>
    <message>
        <source>reciprocating compressor MT1</source>
        <translation>Hubkolbenverdichter MT1</translation>
    </message>
    <message>
        <source>reciprocating compressor MT2</source>
        <translation>Hubkolbenverdichter MT2</translation>
    </message>
    <message>
        <source>reciprocating compressor MT3</source>
        <translation>Hubkolbenverdichter MT3</translation>
    </message>
    <message>
        <source>reciprocating compressor MT4</source>
        <translation>Hubkolbenverdichter MT4</translation>
    </message>
    <message>
        <source>reciprocating compressor MT5</source>
        <translation>Hubkolbenverdichter MT5</translation>
    </message>
    <message>
        <source>reciprocating compressor MT6</source>
        <translation>Hubkolbenverdichter MT6</translation>
    </message>
    <message>
        <source>scroll compressor LT1</source>
        <translation>Scrollverdichter LT1</translation>
    </message>
    <message>
        <source>scroll compressor LT2</source>
        <translation>Scrollverdichter LT2</translation>
    </message>
    <message>
        <source>scroll compressor LT3</source>
        <translation>Scrollverdichter LT3</translation>
    </message>
    <message>
        <source>scroll compressor LT4</source>
        <translation>Scrollverdichter LT4</translation>
    </message>
    <message>
        <source>scroll compressor LT5</source>
        <translation>Scrollverdichter LT5</translation>
    </message>
    <message>
        <source>reciprocating compressor LT1</source>
        <translation>Hubkolbenverdichter LT1</translation>
    </message>
    <message>
        <source>reciprocating compressor LT2</source>
        <translation>Hubkolbenverdichter LT2</translation>
    </message>
    <message>
        <source>reciprocating compressor LT3</source>
        <translation>Hubkolbenverdichter LT3</translation>
    </message>
    <message>
        <source>reciprocating compressor LT4</source>
        <translation>Hubkolbenverdichter LT4</translation>
    </message>
    <message>
        <source>reciprocating compressor LT5</source>
        <translation>Hubkolbenverdichter LT5</translation>
    </message>
    <message>
        <source>air conditioning load</source>
        <translation>Klimatisierungslast</translation>
    </message>
    <message>
        <source>economizer heat exchanger</source>
        <translation>Economiser-Wärmeübertrager</translation>
    </message>
    <message>
        <source>QVI cycle with flash tank</source>
        <translation>QVI-Kreislauf mit Mitteldrucksammler</translation>
    </message>
    <message>
        <source>Short description</source>
        <translation>Kurzbeschreibung</translation>
    </message>
    <message>
        <source>The hot compressor discharge gas passes through a heat exchanger before entering the gas cooler.</source>
        <translation>Das heiße Druckgas der Verdichter strömt durch einen Wärmeübertrager, bevor es in den Gaskühler eintritt.</translation>
    </message>
    <message>
        <source>The MT suction temperature is reduced by adding liquid refrigerant to the LT discharge.</source>
        <translation>Die NK-Sauggastemperatur wird durch Einspritzen von flüssigem Kältemittel in das TK-Heißgas gesenkt.</translation>
    </message>
    <message>
        <source>The LT discharge passes through a heat exchanger before reaching the MT suction line.</source>
        <translation>Das TK-Heißgas strömt durch einen Wärmeübertrager, bevor es die NK-Saugleitung erreicht.</translation>
    </message>
    <message>
        <source>The LT suction line exchanges heat with the refrigerant going to the LT expansion valve.</source>
        <translation>Die TK-Saugleitung tauscht Wärme mit dem Kältemittel aus, das zum TK-Expansionsventil strömt.</translation>
    </message>
    <message>
        <source>An air conditioning heat exchanger is present in the system.</source>
        <translation>Die Anlage enthält einen Wärmeübertrager für die Klimatisierung.</translation>
    </message>
    <message>
        <source>An economizer heat exchanger is mounted after the gas cooler.</source>
        <translation>Nach dem Gaskühler ist ein Economiser-Wärmeübertrager eingebaut.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>A refrigerant property error occurred.</source>
        <translation>Bei der Berechnung der Stoffwerte des Kältemittels ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>The calculation project could not be found.</source>
        <translation>Das Berechnungsprojekt wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The calculation element could not be found.</source>
        <translation>Das Berechnungselement wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The calculation element limit has been reached.</source>
        <translation>Die Höchstzahl der Berechnungselemente ist erreicht.</translation>
    </message>
    <message>
        <source>Invalid stage settings.</source>
        <translation>Ungültige Stufeneinstellungen.</translation>
    </message>
    <message>
        <source>Too low gas cooler capacity or condenser capacity.</source>
        <translation>Zu geringe Leistung des Gaskühlers oder Verflüssigers.</translation>
    </message>
    <message>
        <source>One of the calculation stages is empty.</source>
        <translation>Eine der Berechnungsstufen ist leer.</translation>
    </message>
    <message>
        <source>Invalid system type encountered.</source>
        <translation>Ungültiger Anlagentyp.</translation>
    </message>
    <message>
        <source>Pressure levels in system incorrect.</source>
        <translation>Die Druckniveaus der Anlage sind fehlerhaft.</translation>
    </message>
    <message>
        <source>Conditions out of range for one or more compressors.</source>
        <translation>Die Bedingungen liegen für einen oder mehrere Verdichter außerhalb des Einsatzbereichs.</translation>
    </message>
    <message>
        <source>Unknown error code received.</source>
        <translation>Unbekannter Fehlercode empfangen.</translation>
    </message>
    <message>
        <source>Error in communicating with component data library.</source>
        <translation>Fehler bei der Kommunikation mit der Komponentendatenbank.</translation>
    </message>
    <message>
        <source>Too low compressor capacity detected.</source>
        <translation>Zu geringe Verdichterleistung erkannt.</translation>
    </message>
    <message>
        <source>Could not find the high-side operating temperature, please check condenser or flash tank settings.</source>
        <translation>Die Betriebstemperatur der Hochdruckseite wurde nicht gefunden, bitte prüfen Sie die Einstellungen von Verflüssiger oder Mitteldrucksammler.</translation>
    </message>
    <message>
        <source>Could not find the low-side operating temperature, please check evaporator or flash tank settings.</source>
        <translation>Die Betriebstemperatur der Niederdruckseite wurde nicht gefunden, bitte prüfen Sie die Einstellungen von Verdampfer oder Mitteldrucksammler.</translation>
    </message>
    <message>
        <source>Flashing conditions occurred in one of the liquid lines, please check subcooling settings.</source>
        <translation>In einer Flüssigkeitsleitung tritt Flashgas auf, bitte prüfen Sie die Unterkühlung.</translation>
    </message>
    <message>
        <source>Too low superheat. Calculation done with artificial internal heat exchanger, please check your operating conditions.</source>
        <translation>Zu geringe Überhitzung. Die Berechnung erfolgte mit einem gedachten inneren Wärmeübertrager, bitte prüfen Sie die Betriebsbedingungen.</translation>
    </message>
    <message>
        <source>Operating conditions do not match compressor envelopes, please check your settings.</source>
        <translation>Die Betriebsbedingungen liegen außerhalb der Einsatzgrenzen der Verdichter, bitte prüfen Sie Ihre Einstellungen.</translation>
    </message>
    <message>
        <source>Operating conditions with too low superheat detected, please check your superheat settings.</source>
        <translation>Betriebsbedingungen mit zu geringer Überhitzung erkannt, bitte prüfen Sie die Überhitzung.</translation>
    </message>
    <message>
        <source>Compressor pack cycling on-off. Performance penalty will be applied in seasonal calculation.</source>
        <translation>Der Verdichterverbund taktet. In der Jahresberechnung wird ein Leistungsabschlag angesetzt.</translation>
    </message>
    <message>
        <source>Injection pressure limited. Bypass valve opened, or economizer pinch temperature decreased.</source>
        <translation>Einspritzdruck begrenzt. Bypassventil geöffnet oder Grädigkeit des Economisers verringert.</translation>
    </message>
    <message>
        <source>As Medium Temperature pack cycles on off, results are estimated from nearest capacity step, and may be inaccurate.</source>
        <translation>Da der NK-Verbund taktet, werden die Ergebnisse aus der nächsten Leistungsstufe geschätzt und können ungenau sein.</translation>
    </message>
    <message>
        <source>Flash tank pressure changed. Please check evaporator or flash tank settings.</source>
        <translation>Der Sammlerdruck wurde geändert. Bitte prüfen Sie die Einstellungen von Verdampfer oder Mitteldrucksammler.</translation>
    </message>
    <message>
        <source>Discharge temperature of one or more compressors higher than requested limit. Please check your operating conditions.</source>
        <translation>Die Heißgastemperatur eines oder mehrerer Verdichter liegt über der geforderten Grenze. Bitte prüfen Sie die Betriebsbedingungen.</translation>
    </message>
    <message>
        <source>Compressor speed changed. Please check requested compressor speed and your operating conditions.</source>
        <translation>Die Verdichterdrehzahl wurde geändert. Bitte prüfen Sie die geforderte Drehzahl und die Betriebsbedingungen.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Element is disabled due to the selected cycle layout.</source>
        <translation>Das Element ist wegen des gewählten Kreislaufs deaktiviert.</translation>
    </message>
    <message>
        <source>Element is disabled due to the selected control strategy.</source>
        <translation>Das Element ist wegen der gewählten Regelstrategie deaktiviert.</translation>
    </message>
    <message>
        <source>unknown calculation type</source>
        <translation>unbekannte Berechnungsart</translation>
    </message>
    <message>
        <source>No description available.</source>
        <translation>Keine Beschreibung verfügbar.</translation>
    </message>
    <message>
        <source>Unknown cycle solver warning: %1.</source>
        <translation>Unbekannte Warnung des Kreislauflösers: %1.</translation>
    </message>
    <message>
        <source>Standard Booster</source>
        <translation>Standard Booster</translation>
    </message>
    <message>
        <source>Booster Parallel</source>
        <translation>Booster Parallel</translation>
    </message>
    <message>
        <source>Tavrin QVI ECO</source>
        <translation>Tavrin QVI ECO</translation>
    </message>
    <message>
        <source>Tavrin QVI Flashtank</source>
        <translation>Tavrin QVI Flashtank</translation>
    </message>
    <message>
        <source>Vantor Corvella</source>
        <translation>Vantor Corvella</translation>
    </message>
    <message>
        <source>Unknown cycle type</source>
        <translation>Unbekannter Kreislauftyp</translation>
    </message>
    <message>
        <source>SI units</source>
        <translation>SI-Einheiten</translation>
    </message>
    <message>
        <source>Metric units</source>
        <translation>Metrische Einheiten</translation>
    </message>
    <message>
        <source>Imperial units</source>
        <translation>Imperiale Einheiten</translation>
    </message>
    <message>
        <source>Unknown unit system</source>
        <translation>Unbekanntes Einheitensystem</translation>
    </message>
</context>
<context>
    <name>QUnitSystem</name>
    <message>
        <source>none</source>
        <comment>Label for quantity NONE</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>vapour quality</source>
        <comment>Label for quantity VAPOUR_QUALITY</comment>
        <translation>Dampfgehalt</translation>
    </message>
    <message>
        <source>temperature difference</source>
        <comment>Label for quantity TEMPERATURE_DIFFERENCE</comment>
        <translation>Temperaturdifferenz</translation>
    </message>
    <message>
        <source>temperature</source>
        <comment>Label for quantity TEMPERATURE</comment>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>pressure difference</source>
        <comment>Label for quantity PRESSURE_DIFFERENCE</comment>
        <translation>Druckdifferenz</translation>
    </message>
    <message>
        <source>pressure</source>
        <comment>Label for quantity PRESSURE</comment>
        <translation>Druck</translation>
    </message>
    <message>
        <source>thermal power</source>
        <comment>Label for quantity THERMAL_POWER</comment>
        <translation>Wärmeleistung</translation>
    </message>
    <message>
        <source>thermal energy</source>
        <comment>Label for quantity THERMAL_ENERGY</comment>
        <translation>Wärmeenergie</translation>
    </message>
    <message>
        <source>electrical power</source>
        <comment>Label for quantity ELECTRICAL_POWER</comment>
        <translation>elektrische Leistung</translation>
    </message>
    <message>
        <source>electrical energy</source>
        <comment>Label for quantity ELECTRICAL_ENERGY</comment>
        <translation>elektrische Energie</translation>
    </message>
    <message>
        <source>mass flow rate</source>
        <comment>Label for quantity MASS_FLOW_RATE</comment>
        <translation>Massenstrom</translation>
    </message>
    <message>
        <source>mass</source>
        <comment>Label for quantity MASS</comment>
        <translation>Masse</translation>
    </message>
    <message>
        <source>volume flow rate</source>
        <comment>Label for quantity VOLUME_FLOW_RATE</comment>
        <translation>Volumenstrom</translation>
    </message>
    <message>
        <source>volume</source>
        <comment>Label for quantity VOLUME</comment>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>acceleration</source>
        <comment>Label for quantity ACCELERATION</comment>
        <translation>Beschleunigung</translation>
    </message>
    <message>
        <source>velocity</source>
        <comment>Label for quantity VELOCITY</comment>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>length</source>
        <comment>Label for quantity LENGTH</comment>
        <translation>Länge</translation>
    </message>
    <message>
        <source>area</source>
        <comment>Label for quantity AREA</comment>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>rotational speed</source>
        <comment>Label for quantity ROTATIONAL_SPEED</comment>
        <translation>Drehzahl</translation>
    </message>
    <message>
        <source>rotations per minute</source>
        <comment>Label for quantity ROTATIONS_PER_MINUTE</comment>
        <translation>Umdrehungen pro Minute</translation>
    </message>
    <message>
        <source>density</source>
        <comment>Label for quantity DENSITY</comment>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>specific volume</source>
        <comment>Label for quantity SPECIFIC_VOLUME</comment>
        <translation>spezifisches Volumen</translation>
    </message>
    <message>
        <source>internal energy</source>
        <comment>Label for quantity INTERNAL_ENERGY</comment>
        <translation>innere Energie</translation>
    </message>
    <message>
        <source>specific internal energy</source>
        <comment>Label for quantity SPECIFIC_INTERNAL_ENERGY</comment>
        <translation>spezifische innere Energie</translation>
    </message>
    <message>
        <source>enthalpy</source>
        <comment>Label for quantity ENTHALPY</comment>
        <translation>Enthalpie</translation>
    </message>
    <message>
        <source>specific enthalpy</source>
        <comment>Label for quantity SPECIFIC_ENTHALPY</comment>
        <translation>spezifische Enthalpie</translation>
    </message>
    <message>
        <source>entropy</source>
        <comment>Label for quantity ENTROPY</comment>
        <translation>Entropie</translation>
    </message>
    <message>
        <source>specific entropy</source>
        <comment>Label for quantity SPECIFIC_ENTROPY</comment>
        <translation>spezifische Entropie</translation>
    </message>
    <message>
        <source>heat capacity</source>
        <comment>Label for quantity HEAT_CAPACITY</comment>
        <translation>Wärmekapazität</translation>
    </message>
    <message>
        <source>specific heat capacity</source>
        <comment>Label for quantity SPECIFIC_HEAT_CAPACITY</comment>
        <translation>spezifische Wärmekapazität</translation>
    </message>
    <message>
        <source>time</source>
        <comment>Label for quantity TIME_SECONDS</comment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>time</source>
        <comment>Label for quantity TIME_MINUTES</comment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>time</source>
        <comment>Label for quantity TIME_HOURS</comment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>unknown quantity</source>
        <comment>Label for quantity UNKNOWN_QUANTITY</comment>
        <translation>unbekannte Größe</translation>
    </message>
    <message numerus="yes">
        <source>%1 [%2]</source>
        <comment>Default symbol and unit format</comment>
        <translation>
            <numerusform>%1 [%2]</numerusform>
            <numerusform>%1 [%2]</numerusform>
        </translation>
    </message>
    <message>
        <source>N/A</source>
        <comment>Label for an invalid number.</comment>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>US gpm</source>
        <comment>Unit of the flow coefficient Cv</comment>
        <translation>US gpm</translation>
    </message>
</context>
<context>
    <name>ResultPlausibility</name>
    <message>
        <source>The %1 refrigeration capacity is negative, no plant can run at these conditions, please check the loads and temperatures</source>
        <translation>Die %1-Kälteleistung ist negativ, keine Anlage kann so betrieben werden, bitte prüfen Sie Lasten und Temperaturen</translation>
    </message>
    <message>
        <source>The %1 evaporator mass flow is negative, no plant can run at these conditions, please check the loads and temperatures</source>
        <translation>Der Massenstrom des %1-Verdampfers ist negativ, keine Anlage kann so betrieben werden, bitte prüfen Sie Lasten und Temperaturen</translation>
    </message>
</context>
<context>
    <name>UnitSystem</name>
    <message>
        <source>%1 [%2]</source>
        <comment>Default symbol and unit format in property table</comment>
        <translation>%1 [%2]</translation>
    </message>
</context>
<context>
    <name>WENLOFile</name>
    <message>
        <source>Version mismatch detected</source>
        <comment>Title when loading a file that was saved with a different software version.</comment>
        <translation>Abweichende Version erkannt</translation>
    </message>
    <message>
        <source>The loaded file %1 has been saved with a different version of the software. You are running %2 and the file was saved with %3. Please review the settings manually and contact the author of the file if you are in doubt about its integrity. You have three options:
 - OK to continue loading the file
 - Discard to load the defaults for this version
 - Cancel to keep your current settings</source>
        <comment>Message when loading a file that was saved with a different software version.</comment>
        <translation>Die geladene Datei %1 wurde mit einer anderen Version der Software gespeichert. Sie verwenden %2, die Datei wurde mit %3 gespeichert. Bitte prüfen Sie die Einstellungen von Hand und wenden Sie sich an den Verfasser der Datei, wenn Sie an ihrer Unversehrtheit zweifeln. Sie haben drei Möglichkeiten:
 - OK, um die Datei weiter zu laden
 - Verwerfen, um die Standardwerte dieser Version zu laden
 - Abbrechen, um die aktuellen Einstellungen zu behalten</translation>
    </message>
</context>
<context>
    <name>WelcomeWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Standard Booster</source>
        <translation>Standard Booster</translation>
    </message>
    <message>
        <source>Booster Parallel</source>
        <translation>Booster Parallel</translation>
    </message>
    <message>
        <source>Vantor Corvella</source>
        <translation>Vantor Corvella</translation>
    </message>
    <message>
        <source>Tavrin QVI Flashtank</source>
        <translation>Tavrin QVI Flashtank</translation>
    </message>
    <message>
        <source>Tavrin QVI ECO</source>
        <translation>Tavrin QVI ECO</translation>
    </message>
    <message>
        <source>Welcome to the Vantor Glacimo</source>
        <translation>Willkommen bei Vantor Glacimo</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Loading %1</source>
        <translation>%1 wird geladen</translation>
    </message>
</context>
</TS>
