<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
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
        <translation>COP étage BT</translation>
    </message>
    <message>
        <source>COP MT Stage</source>
        <translation>COP étage MT</translation>
    </message>
    <message>
        <source>COP AC Stage</source>
        <translation>COP étage AC</translation>
    </message>
    <message>
        <source>Total COP</source>
        <translation>COP total</translation>
    </message>
    <message>
        <source>day</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>night</source>
        <translation>nuit</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Design Condition</source>
        <translation>Point de dimensionnement</translation>
    </message>
</context>
<context>
    <name>CompressorTableWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>No compressors available, please select a family.</source>
        <translation>Aucun compresseur disponible, veuillez choisir une gamme.</translation>
    </message>
    <message>
        <source>Selected units: %L1 of %L3 variable speed, %L2 fixed speed, total %L4 of %L5</source>
        <translation>Groupes choisis : %L1 sur %L3 à vitesse variable, %L2 à vitesse fixe, total %L4 sur %L5</translation>
    </message>
    <message>
        <source>No compressors selected.</source>
        <translation>Aucun compresseur sélectionné.</translation>
    </message>
    <message>
        <source>estimated demand %L1</source>
        <translation>besoin estimé %L1</translation>
    </message>
    <message>
        <source>rated displacement %L1</source>
        <translation>volume balayé nominal %L1</translation>
    </message>
    <message>
        <source>actual volume flow %L1</source>
        <translation>débit volumique réel %L1</translation>
    </message>
    <message>
        <source>maximum volume flow %L1</source>
        <translation>débit volumique maximal %L1</translation>
    </message>
    <message>
        <source>rated capacity %L1</source>
        <translation>puissance nominale %L1</translation>
    </message>
    <message>
        <source>delivered capacity %L1</source>
        <translation>puissance fournie %L1</translation>
    </message>
    <message>
        <source>available capacity %L1</source>
        <translation>puissance disponible %L1</translation>
    </message>
    <message>
        <source>Error: No capacity delivered, but a demand estimate exists.</source>
        <translation>Erreur : aucune puissance fournie alors qu&apos;un besoin est estimé.</translation>
    </message>
    <message>
        <source>Warning: The pack is running, but no load estimate is available.</source>
        <translation>Avertissement : la centrale fonctionne mais aucune estimation de charge n&apos;est disponible.</translation>
    </message>
    <message>
        <source>Error: Could not determine load ratio.</source>
        <translation>Erreur : le taux de charge n&apos;a pas pu être déterminé.</translation>
    </message>
    <message>
        <source>Error: Capacity deficit detected, the system can only deliver %L1 of the specified load.</source>
        <translation>Erreur : déficit de puissance, le système ne fournit que %L1 de la charge spécifiée.</translation>
    </message>
    <message>
        <source>Warning: Capacity deficit detected, the system can only deliver %L1 of the specified load.</source>
        <translation>Avertissement : déficit de puissance, le système ne fournit que %L1 de la charge spécifiée.</translation>
    </message>
    <message>
        <source>Error: Capacity surplus detected, the system can deliver %L1 of the specified load.</source>
        <translation>Erreur : excédent de puissance, le système peut fournir %L1 de la charge spécifiée.</translation>
    </message>
    <message>
        <source>Warning: Capacity surplus detected, the system can deliver %L1 of the specified load.</source>
        <translation>Avertissement : excédent de puissance, le système peut fournir %L1 de la charge spécifiée.</translation>
    </message>
    <message>
        <source>Duplicate entry: The name &quot;%1&quot; (%L2) already exists.</source>
        <translation>Entrée en double : le nom « %1 » (%L2) existe déjà.</translation>
    </message>
    <message>
        <source>Updating compressor capacities ...</source>
        <translation>Mise à jour des puissances des compresseurs ...</translation>
    </message>
    <message>
        <source>Updating compressor envelopes ...</source>
        <translation>Mise à jour des enveloppes des compresseurs ...</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <source>Contact and Support</source>
        <translation>Contact et assistance</translation>
    </message>
    <message>
        <source>Vantor Logo</source>
        <translation>Logo Vantor</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Vantor Europe GmbH&lt;br/&gt;Kältering 12&lt;br/&gt;20457 Hamburg&lt;br/&gt;Germany&lt;/p&gt;&lt;p&gt;Telephone: +49 40 5555 0100&lt;br/&gt;Fax: +49 40 5555 0199&lt;br/&gt;Email: &lt;a href=&quot;mailto:support@vantor.example&quot;&gt;support@vantor.example&lt;/a&gt;&lt;br/&gt;Web: &lt;a href=&quot;https://www.vantor.example&quot;&gt;www.vantor.example&lt;/a&gt;&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Vantor Europe GmbH&lt;br/&gt;Kältering 12&lt;br/&gt;20457 Hambourg&lt;br/&gt;Allemagne&lt;/p&gt;&lt;p&gt;Téléphone : +49 40 5555 0100&lt;br/&gt;Fax : +49 40 5555 0199&lt;br/&gt;E-mail : &lt;a href=&quot;mailto:support@vantor.example&quot;&gt;support@vantor.example&lt;/a&gt;&lt;br/&gt;Web : &lt;a href=&quot;https://www.vantor.example&quot;&gt;www.vantor.example&lt;/a&gt;&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Third Party Libraries, Components and Resources</source>
        <translation>Bibliothèques, composants et ressources de tiers</translation>
    </message>
    <message>
        <source>Used Software</source>
        <translation>Logiciels utilisés</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;p class=&quot;headline_2&quot;&gt;Icons and Images&lt;/p&gt;&lt;p&gt;FatCow Web Hosting icons 3.9.2, licensed under the Creative Commons Attribution 3.0 licence (&lt;a href=&quot;https://www.fatcow.com/free-icons&quot;&gt;www.fatcow.com/free-icons&lt;/a&gt;).&lt;br/&gt;Tango desktop project icons 0.8.90, released into the public domain (&lt;a href=&quot;http://tango.freedesktop.org&quot;&gt;tango.freedesktop.org&lt;/a&gt;).&lt;/p&gt;&lt;p class=&quot;headline_2&quot;&gt;Third Party Software&lt;/p&gt;&lt;p&gt;The Qt framework, version %1, under the GNU Lesser General Public License version 3 (&lt;a href=&quot;https://www.qt.io&quot;&gt;www.qt.io&lt;/a&gt;).&lt;br/&gt;Qwt, the Qt widgets for technical applications, version %2, under the Qwt License Version 1.0 (&lt;a href=&quot;https://qwt.sourceforge.io&quot;&gt;qwt.sourceforge.io&lt;/a&gt;).&lt;br/&gt;LibTomCrypt, public domain (&lt;a href=&quot;https://www.libtom.net&quot;&gt;www.libtom.net&lt;/a&gt;).&lt;br/&gt;RapidJSON, MIT licence (&lt;a href=&quot;https://rapidjson.org&quot;&gt;rapidjson.org&lt;/a&gt;).&lt;br/&gt;Eigen, Mozilla Public License 2.0 (&lt;a href=&quot;https://eigen.tuxfamily.org&quot;&gt;eigen.tuxfamily.org&lt;/a&gt;).&lt;br/&gt;cereal, BSD licence (&lt;a href=&quot;https://uscilab.github.io/cereal&quot;&gt;uscilab.github.io/cereal&lt;/a&gt;).&lt;br/&gt;spdlog, MIT licence (&lt;a href=&quot;https://github.com/gabime/spdlog&quot;&gt;github.com/gabime/spdlog&lt;/a&gt;).&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p class=&quot;headline_2&quot;&gt;Icônes et images&lt;/p&gt;&lt;p&gt;Icônes FatCow Web Hosting 3.9.2, sous licence Creative Commons Attribution 3.0 (&lt;a href=&quot;https://www.fatcow.com/free-icons&quot;&gt;www.fatcow.com/free-icons&lt;/a&gt;).&lt;br/&gt;Icônes du Tango Desktop Project 0.8.90, dans le domaine public (&lt;a href=&quot;http://tango.freedesktop.org&quot;&gt;tango.freedesktop.org&lt;/a&gt;).&lt;/p&gt;&lt;p class=&quot;headline_2&quot;&gt;Logiciels tiers&lt;/p&gt;&lt;p&gt;Le framework Qt, version %1, sous GNU Lesser General Public License version 3 (&lt;a href=&quot;https://www.qt.io&quot;&gt;www.qt.io&lt;/a&gt;).&lt;br/&gt;Qwt, les widgets Qt pour applications techniques, version %2, sous Qwt License Version 1.0 (&lt;a href=&quot;https://qwt.sourceforge.io&quot;&gt;qwt.sourceforge.io&lt;/a&gt;).&lt;br/&gt;LibTomCrypt, domaine public (&lt;a href=&quot;https://www.libtom.net&quot;&gt;www.libtom.net&lt;/a&gt;).&lt;br/&gt;RapidJSON, licence MIT (&lt;a href=&quot;https://rapidjson.org&quot;&gt;rapidjson.org&lt;/a&gt;).&lt;br/&gt;Eigen, Mozilla Public License 2.0 (&lt;a href=&quot;https://eigen.tuxfamily.org&quot;&gt;eigen.tuxfamily.org&lt;/a&gt;).&lt;br/&gt;cereal, licence BSD (&lt;a href=&quot;https://uscilab.github.io/cereal&quot;&gt;uscilab.github.io/cereal&lt;/a&gt;).&lt;br/&gt;spdlog, licence MIT (&lt;a href=&quot;https://github.com/gabime/spdlog&quot;&gt;github.com/gabime/spdlog&lt;/a&gt;).&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;p&gt;This program uses the Qt 5 framework version %1 under the GNU Lesser General Public License version 3 (LGPL3), shown below. The Qt libraries in the application folder can be replaced by other builds of the same version to change them. The source code of Qt is available from &lt;a href=&quot;https://download.qt.io/archive/qt/&quot;&gt;download.qt.io&lt;/a&gt; and from &lt;a href=&quot;https://www.qt.io/contact-us&quot;&gt;The Qt Company&lt;/a&gt; on request.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Ce programme utilise le framework Qt 5 version %1 sous la GNU Lesser General Public License version 3 (LGPL3), reproduite ci-dessous. Les bibliothèques Qt du dossier de l&apos;application peuvent être remplacées par d&apos;autres compilations de la même version pour les modifier. Le code source de Qt est disponible sur &lt;a href=&quot;https://download.qt.io/archive/qt/&quot;&gt;download.qt.io&lt;/a&gt; et sur demande auprès de &lt;a href=&quot;https://www.qt.io/contact-us&quot;&gt;The Qt Company&lt;/a&gt;.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>About the Glacimo</source>
        <translation>À propos de Glacimo</translation>
    </message>
</context>
<context>
    <name>DialogProjectInformation</name>
    <message>
        <source>Project Information</source>
        <translation>Informations sur le projet</translation>
    </message>
    <message>
        <source>Project name:</source>
        <translation>Nom du projet :</translation>
    </message>
    <message>
        <source>Add your project name here</source>
        <translation>Saisissez ici le nom du projet</translation>
    </message>
    <message>
        <source>Project customer:</source>
        <translation>Client :</translation>
    </message>
    <message>
        <source>Add your customer&apos;s name here</source>
        <translation>Saisissez ici le nom du client</translation>
    </message>
    <message>
        <source>Customer details:</source>
        <translation>Coordonnées du client :</translation>
    </message>
    <message>
        <source>This text can be used to describe the project or the customer. Use it to provide contact details or to add notes.</source>
        <translation>Ce texte peut décrire le projet ou le client. Utilisez-le pour indiquer des coordonnées ou ajouter des notes.</translation>
    </message>
    <message>
        <source>Project Information Dialog</source>
        <translation>Informations sur le projet</translation>
    </message>
</context>
<context>
    <name>DialogUserInformation</name>
    <message>
        <source>User Information</source>
        <translation>Informations utilisateur</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Enter your name here</source>
        <translation>Saisissez ici votre nom</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Société :</translation>
    </message>
    <message>
        <source>Enter your company name here</source>
        <translation>Saisissez ici le nom de votre société</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Téléphone :</translation>
    </message>
    <message>
        <source>Enter your telephone number here</source>
        <translation>Saisissez ici votre numéro de téléphone</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Enter your email address here</source>
        <translation>Saisissez ici votre adresse e-mail</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>Contact :</translation>
    </message>
    <message>
        <source>This text can be used to provide contact details.</source>
        <translation>Ce texte peut contenir des coordonnées.</translation>
    </message>
    <message>
        <source>User Information Dialog</source>
        <translation>Informations utilisateur</translation>
    </message>
</context>
<context>
    <name>FieldNames</name>
    <message>
        <source>Compressors of the %1</source>
        <translation>Compresseurs de l&apos;%1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Additional Heat Exchangers</source>
        <translation>Échangeurs de chaleur supplémentaires</translation>
    </message>
    <message>
        <source>Heat reclaim refrigerant outlet T</source>
        <translation>T sortie fluide récup. chaleur</translation>
    </message>
    <message>
        <source>&lt;html&gt;Economizer liquid outlet &amp;Delta;T&lt;/html&gt;</source>
        <translation>&lt;html&gt;Économiseur sortie liquide &amp;Delta;T&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Economizer superheat</source>
        <translation>Surchauffe économiseur</translation>
    </message>
    <message>
        <source>LT suction subcooler superheat ΔT</source>
        <translation>Surchauffe sous-refroid. aspiration BT ΔT</translation>
    </message>
    <message>
        <source>&lt;html&gt;LT desuperheater &amp;Delta;T&lt;/html&gt;</source>
        <translation>&lt;html&gt;Désurchauffeur BT &amp;Delta;T&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Control strategy</source>
        <translation>Stratégie de régulation</translation>
    </message>
    <message>
        <source>Traditional optimum COP</source>
        <translation>COP optimal classique</translation>
    </message>
    <message>
        <source>Optimum COP with Tavrin</source>
        <translation>COP optimal avec Tavrin</translation>
    </message>
    <message>
        <source>Manual high pressure</source>
        <translation>Haute pression manuelle</translation>
    </message>
    <message>
        <source>Maximum capacity at </source>
        <translation>Puissance maximale à </translation>
    </message>
    <message>
        <source>Control parameters</source>
        <translation>Paramètres de régulation</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ΔT gas cooler outlet to ambient, transcritical&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ΔT sortie refroidisseur/ambiance, transcritique&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Transcritical control temperature limit</source>
        <translation>Limite de température, régul. transcritique</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ΔT gas cooler outlet to ambient, subcritical&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ΔT sortie refroidisseur/ambiance, sous-critique&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Subcritical control upper temperature limit</source>
        <translation>Limite haute de température, régul. sous-critique</translation>
    </message>
    <message>
        <source>Subcritical control lower temperature limit</source>
        <translation>Limite basse de température, régul. sous-critique</translation>
    </message>
    <message>
        <source>Subcooling for subcritical operation</source>
        <translation>Sous-refroidissement en sous-critique</translation>
    </message>
    <message>
        <source>Max. compressor discharge temperature</source>
        <translation>Température de refoulement max.</translation>
    </message>
    <message>
        <source>Maximum Allowable Pressure Ps</source>
        <translation>Pression maximale admissible PS</translation>
    </message>
    <message>
        <source>Max. gas cooler pressure</source>
        <translation>Pression max. refroidisseur de gaz</translation>
    </message>
    <message>
        <source>Safety margin gas cooler</source>
        <translation>Marge de sécurité refroidisseur</translation>
    </message>
    <message>
        <source>Max. flashtank pressure</source>
        <translation>Pression max. de la bouteille</translation>
    </message>
    <message>
        <source>Safety margin flashtank</source>
        <translation>Marge de sécurité bouteille</translation>
    </message>
    <message>
        <source>Max. MT suction pressure</source>
        <translation>Pression d&apos;aspiration MT max.</translation>
    </message>
    <message>
        <source>Max. LT suction pressure</source>
        <translation>Pression d&apos;aspiration BT max.</translation>
    </message>
    <message>
        <source>Low Temperature Settings (LT)</source>
        <translation>Basse température (BT)</translation>
    </message>
    <message>
        <source>LT compressor family</source>
        <translation>Gamme compresseurs BT</translation>
    </message>
    <message>
        <source>LT cooling capacity</source>
        <translation>Puissance frigorifique BT</translation>
    </message>
    <message>
        <source>LT evaporator temperature</source>
        <translation>Température d&apos;évaporation BT</translation>
    </message>
    <message>
        <source>LT evaporator superheat</source>
        <translation>Surchauffe évaporateur BT</translation>
    </message>
    <message>
        <source>LT suction line superheat</source>
        <translation>Surchauffe conduite d&apos;aspiration BT</translation>
    </message>
    <message>
        <source>Medium Temperature Settings (MT)</source>
        <translation>Moyenne température (MT)</translation>
    </message>
    <message>
        <source>MT compressor family</source>
        <translation>Gamme compresseurs MT</translation>
    </message>
    <message>
        <source>MT cooling capacity</source>
        <translation>Puissance frigorifique MT</translation>
    </message>
    <message>
        <source>MT evaporator temperature</source>
        <translation>Température d&apos;évaporation MT</translation>
    </message>
    <message>
        <source>MT evaporator superheat</source>
        <translation>Surchauffe évaporateur MT</translation>
    </message>
    <message>
        <source>MT suction line superheat</source>
        <translation>Surchauffe conduite d&apos;aspiration MT</translation>
    </message>
    <message>
        <source>Special Conditions</source>
        <translation>Conditions spéciales</translation>
    </message>
    <message>
        <source>Compressor Speed LT</source>
        <translation>Vitesse compresseur BT</translation>
    </message>
    <message>
        <source>Compressor Speed MT</source>
        <translation>Vitesse compresseur MT</translation>
    </message>
    <message>
        <source>Fixed-speed MT compressor on</source>
        <translation>Compresseur MT à vitesse fixe en marche</translation>
    </message>
    <message>
        <source>Air Conditioning Settings (AC)</source>
        <translation>Climatisation (AC)</translation>
    </message>
    <message>
        <source>AC compressor family</source>
        <translation>Gamme compresseurs AC</translation>
    </message>
    <message>
        <source>AC cooling capacity</source>
        <translation>Puissance frigorifique AC</translation>
    </message>
    <message>
        <source>AC evaporator temperature</source>
        <translation>Température d&apos;évaporation AC</translation>
    </message>
    <message>
        <source>AC evaporator superheat</source>
        <translation>Surchauffe évaporateur AC</translation>
    </message>
    <message>
        <source>AC suction line superheat</source>
        <translation>Surchauffe conduite d&apos;aspiration AC</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Autres réglages</translation>
    </message>
    <message>
        <source>Max. ambient temperature</source>
        <translation>Température ambiante max.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gas cooler outlet temperature&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Température sortie refroidisseur de gaz&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Flashtank pressure</source>
        <translation>Pression de la bouteille</translation>
    </message>
    <message>
        <source>Flashtank temperature</source>
        <translation>Température de la bouteille</translation>
    </message>
    <message>
        <source>Evaporator capacity LT</source>
        <translation>Puissance évaporateur BT</translation>
    </message>
    <message>
        <source>Evaporator capacity MT</source>
        <translation>Puissance évaporateur MT</translation>
    </message>
    <message>
        <source>Power consumption LT</source>
        <translation>Puissance absorbée BT</translation>
    </message>
    <message>
        <source>Power consumption MT</source>
        <translation>Puissance absorbée MT</translation>
    </message>
    <message>
        <source>Fan power</source>
        <translation>Puissance des ventilateurs</translation>
    </message>
    <message>
        <source>Power consumption total</source>
        <translation>Puissance absorbée totale</translation>
    </message>
    <message>
        <source>Inverter current LT</source>
        <translation>Courant variateur BT</translation>
    </message>
    <message>
        <source>Inverter current MT</source>
        <translation>Courant variateur MT</translation>
    </message>
    <message>
        <source>COP LT</source>
        <translation>COP BT</translation>
    </message>
    <message>
        <source>COP MT</source>
        <translation>COP MT</translation>
    </message>
    <message>
        <source>COP overall</source>
        <translation>COP global</translation>
    </message>
    <message>
        <source>Mass flow LT evaporator</source>
        <translation>Débit évaporateur BT</translation>
    </message>
    <message>
        <source>Mass flow MT evaporator</source>
        <translation>Débit évaporateur MT</translation>
    </message>
    <message>
        <source>Compressor speed LT</source>
        <translation>Vitesse compresseur BT</translation>
    </message>
    <message>
        <source>Compressor speed MT</source>
        <translation>Vitesse compresseur MT</translation>
    </message>
    <message>
        <source>Liquid temperature</source>
        <translation>Température liquide</translation>
    </message>
    <message>
        <source>Liquid pressure</source>
        <translation>Pression liquide</translation>
    </message>
    <message>
        <source>Gas cooler outlet temp.</source>
        <translation>Temp. sortie refroidisseur</translation>
    </message>
    <message>
        <source>Discharge pressure MT</source>
        <translation>Pression de refoulement MT</translation>
    </message>
    <message>
        <source>Compressor suction temp. MT</source>
        <translation>Temp. aspiration compresseur MT</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>Vitesse des ventilateurs</translation>
    </message>
    <message>
        <source>Unit Selection</source>
        <translation>Sélection des groupes</translation>
    </message>
    <message>
        <source>Fixed speed MT on</source>
        <translation>MT vitesse fixe en marche</translation>
    </message>
    <message>
        <source>LT module</source>
        <translation>Module BT</translation>
    </message>
    <message>
        <source>MT unit</source>
        <translation>Groupe MT</translation>
    </message>
    <message>
        <source>Minimum Capacity</source>
        <translation>Puissance minimale</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Puissance maximale</translation>
    </message>
    <message>
        <source>Heat reclaim capacity MT</source>
        <translation>Récupération de chaleur MT</translation>
    </message>
    <message>
        <source>All available families</source>
        <translation>Toutes les gammes disponibles</translation>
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
        <translation>Saisies de base</translation>
    </message>
    <message>
        <source>Advanced Inputs</source>
        <translation>Saisies avancées</translation>
    </message>
    <message>
        <source>Other Inputs</source>
        <translation>Autres saisies</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Compressor Selection</source>
        <translation>Sélection des compresseurs</translation>
    </message>
    <message>
        <source>h-p Diagram</source>
        <translation>Diagramme h-p</translation>
    </message>
    <message>
        <source>Seasonal Performance</source>
        <translation>Performance saisonnière</translation>
    </message>
    <message>
        <source>Preview Report</source>
        <translation>Aperçu du rapport</translation>
    </message>
    <message>
        <source>Export Preview</source>
        <translation>Aperçu de l&apos;export</translation>
    </message>
    <message>
        <source>Saturation Table</source>
        <translation>Table de saturation</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Debug Log</source>
        <translation>Journal de diagnostic</translation>
    </message>
    <message>
        <source>File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>&amp;Unités</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>&amp;Actions</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>&amp;Cycles frigorifiques</translation>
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
        <translation>Fermer</translation>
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
        <translation>Documentation</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>User Details</source>
        <translation>Données utilisateur</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Project Details</source>
        <translation>Détails du projet</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Design Calculation</source>
        <translation>Calcul de dimensionnement</translation>
    </message>
    <message>
        <source>Calculate design conditions</source>
        <translation>Calculer le point de dimensionnement</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Créer le rapport</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Synthèse</translation>
    </message>
    <message>
        <source>System Diagram</source>
        <translation>Schéma du système</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>Restaurer les réglages par défaut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Seasonal Efficiency</source>
        <translation>Efficacité saisonnière</translation>
    </message>
    <message>
        <source>Calculate seasonal efficiency based on climate data</source>
        <translation>Calculer l&apos;efficacité saisonnière à partir des données climatiques</translation>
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
        <translation>Imprimer</translation>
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
        <translation>Calcul de sélection</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Heat Exchanger Limits</source>
        <translation>Limites des échangeurs</translation>
    </message>
    <message>
        <source>Minimum heat reclaim</source>
        <translation>Récupération de chaleur minimale</translation>
    </message>
    <message>
        <source>Compressor Settings</source>
        <translation>Réglages compresseurs</translation>
    </message>
    <message>
        <source>Vapour quality estimate LT</source>
        <translation>Titre en vapeur estimé BT</translation>
    </message>
    <message>
        <source>Vapour quality estimate MT</source>
        <translation>Titre en vapeur estimé MT</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Seuil d&apos;avertissement</translation>
    </message>
    <message>
        <source>Error limit</source>
        <translation>Seuil d&apos;erreur</translation>
    </message>
    <message>
        <source>Capacity deficit, undersized</source>
        <translation>Déficit de puissance, sous-dimensionné</translation>
    </message>
    <message>
        <source>Capacity surplus, oversized</source>
        <translation>Excédent de puissance, surdimensionné</translation>
    </message>
    <message>
        <source>LT day load variation</source>
        <translation>Variation de charge BT (jour)</translation>
    </message>
    <message>
        <source> %/K</source>
        <translation> %/K</translation>
    </message>
    <message>
        <source>MT day load variation</source>
        <translation>Variation de charge MT (jour)</translation>
    </message>
    <message>
        <source>AC day load variation</source>
        <translation>Variation de charge AC (jour)</translation>
    </message>
    <message>
        <source>Lower load variation limit</source>
        <translation>Limite inférieure de variation de charge</translation>
    </message>
    <message>
        <source>Night load factor</source>
        <translation>Facteur de charge de nuit</translation>
    </message>
    <message>
        <source>ON/OFF degradation factor Cd</source>
        <translation>Coefficient de dégradation marche/arrêt Cd</translation>
    </message>
    <message>
        <source>Electricity price</source>
        <translation>Prix de l&apos;électricité</translation>
    </message>
    <message>
        <source>Power generation CO2 emissions</source>
        <translation>Émissions de CO2 de la production d&apos;électricité</translation>
    </message>
    <message>
        <source>System type description</source>
        <translation>Description du type de système</translation>
    </message>
    <message>
        <source>System status</source>
        <translation>État du système</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation>Restaurer les réglages</translation>
    </message>
    <message>
        <source>Low Temperature Stage</source>
        <translation>Étage basse température</translation>
    </message>
    <message>
        <source>Delivered capacity</source>
        <translation>Puissance fournie</translation>
    </message>
    <message>
        <source>Evaporator capacity</source>
        <translation>Puissance de l&apos;évaporateur</translation>
    </message>
    <message>
        <source>Compressor volume flow rate</source>
        <translation>Débit volumique compresseur</translation>
    </message>
    <message>
        <source>Compressor mass flow rate</source>
        <translation>Débit massique compresseur</translation>
    </message>
    <message>
        <source>Discharge line temperature</source>
        <translation>Température de refoulement</translation>
    </message>
    <message>
        <source>Power consumption</source>
        <translation>Puissance absorbée</translation>
    </message>
    <message>
        <source>Compressor load</source>
        <translation>Charge compresseur</translation>
    </message>
    <message>
        <source>Variable speed load</source>
        <translation>Charge vitesse variable</translation>
    </message>
    <message>
        <source>Variable speed frequency</source>
        <translation>Fréquence vitesse variable</translation>
    </message>
    <message>
        <source>Selected compressors</source>
        <translation>Compresseurs sélectionnés</translation>
    </message>
    <message>
        <source>Running time</source>
        <translation>Durée de fonctionnement</translation>
    </message>
    <message>
        <source>Desuperheater capacity</source>
        <translation>Puissance du désurchauffeur</translation>
    </message>
    <message>
        <source>Internal HX capacity</source>
        <translation>Puissance échangeur interne</translation>
    </message>
    <message>
        <source>Medium Temperature Stage</source>
        <translation>Étage moyenne température</translation>
    </message>
    <message>
        <source>Air Conditioning Stage</source>
        <translation>Étage climatisation</translation>
    </message>
    <message>
        <source>High Temperature Stage</source>
        <translation>Étage haute température</translation>
    </message>
    <message>
        <source>Heat reclaim</source>
        <translation>Récupération de chaleur</translation>
    </message>
    <message>
        <source>Gas cooler capacity</source>
        <translation>Puissance du refroidisseur de gaz</translation>
    </message>
    <message>
        <source>Gas cooler inlet</source>
        <translation>Entrée refroidisseur de gaz</translation>
    </message>
    <message>
        <source>High pressure level</source>
        <translation>Niveau de haute pression</translation>
    </message>
    <message>
        <source>Injection pressure</source>
        <translation>Pression d&apos;injection</translation>
    </message>
    <message>
        <source>Economizer capacity</source>
        <translation>Puissance de l&apos;économiseur</translation>
    </message>
    <message>
        <source>Kv Values</source>
        <translation>Valeurs Kv</translation>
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
        <translation>EEV économiseur</translation>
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
        <translation>Coefficients COP</translation>
    </message>
    <message>
        <source>LT Stage</source>
        <translation>Étage BT</translation>
    </message>
    <message>
        <source>MT Stage</source>
        <translation>Étage MT</translation>
    </message>
    <message>
        <source>AC Stage</source>
        <translation>Étage AC</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Mass Flow Rates</source>
        <translation>Débits massiques</translation>
    </message>
    <message>
        <source>LT evaporators</source>
        <translation>Évaporateurs BT</translation>
    </message>
    <message>
        <source>MT evaporators</source>
        <translation>Évaporateurs MT</translation>
    </message>
    <message>
        <source>Flashtank, gas</source>
        <translation>Bouteille, gaz</translation>
    </message>
    <message>
        <source>Flashtank, liquid</source>
        <translation>Bouteille, liquide</translation>
    </message>
    <message>
        <source>Gas cooler</source>
        <translation>Refroidisseur de gaz</translation>
    </message>
    <message>
        <source>MT discharge</source>
        <translation>Refoulement MT</translation>
    </message>
    <message>
        <source>AC evaporators</source>
        <translation>Évaporateurs AC</translation>
    </message>
    <message>
        <source>QVI line</source>
        <translation>Conduite QVI</translation>
    </message>
    <message>
        <source>Bypass flow</source>
        <translation>Débit de bypass</translation>
    </message>
    <message>
        <source>Liquid injection</source>
        <translation>Injection de liquide</translation>
    </message>
    <message>
        <source>Maximum liquid injection</source>
        <translation>Injection de liquide maximale</translation>
    </message>
    <message>
        <source> @ ambient temperature</source>
        <translation> à température ambiante</translation>
    </message>
    <message>
        <source> @ flashtank pressure</source>
        <translation> à pression de la bouteille</translation>
    </message>
    <message>
        <source>Cycle Features</source>
        <translation>Options du cycle</translation>
    </message>
    <message>
        <source>System diagram placeholder</source>
        <translation>Emplacement du schéma du système</translation>
    </message>
    <message>
        <source>Location Data</source>
        <translation>Données du site</translation>
    </message>
    <message>
        <source>City for weather data</source>
        <translation>Ville des données météo</translation>
    </message>
    <message>
        <source>Mean ambient temperature</source>
        <translation>Température ambiante moyenne</translation>
    </message>
    <message>
        <source>Minimum ambient temperature</source>
        <translation>Température ambiante minimale</translation>
    </message>
    <message>
        <source>Maximum ambient temperature</source>
        <translation>Température ambiante maximale</translation>
    </message>
    <message>
        <source>Maximum gas cooler load</source>
        <translation>Charge max. du refroidisseur de gaz</translation>
    </message>
    <message>
        <source>corresponding load</source>
        <translation>charge correspondante</translation>
    </message>
    <message>
        <source>Summary of Seasonal Performance</source>
        <translation>Synthèse de la performance saisonnière</translation>
    </message>
    <message>
        <source>Annual cooling demand</source>
        <translation>Besoin frigorifique annuel</translation>
    </message>
    <message>
        <source>Annual electricity consumption</source>
        <translation>Consommation électrique annuelle</translation>
    </message>
    <message>
        <source>Annual electricity costs</source>
        <translation>Coût annuel de l&apos;électricité</translation>
    </message>
    <message>
        <source>Annual heat reclaim</source>
        <translation>Récupération de chaleur annuelle</translation>
    </message>
    <message>
        <source>Annual CO2 emissions</source>
        <translation>Émissions annuelles de CO2</translation>
    </message>
    <message>
        <source>Operating Hours</source>
        <translation>Heures de fonctionnement</translation>
    </message>
    <message>
        <source>Parallel compressor</source>
        <translation>Compresseur parallèle</translation>
    </message>
    <message>
        <source>Transcritical operation</source>
        <translation>Fonctionnement transcritique</translation>
    </message>
    <message>
        <source>Subcritical operation</source>
        <translation>Fonctionnement sous-critique</translation>
    </message>
    <message>
        <source>Performance Data Details</source>
        <translation>Détail des performances</translation>
    </message>
    <message>
        <source>Mean cooling capacity</source>
        <translation>Puissance frigorifique moyenne</translation>
    </message>
    <message>
        <source>Minimum cooling capacity</source>
        <translation>Puissance frigorifique minimale</translation>
    </message>
    <message>
        <source>Maximum cooling capacity</source>
        <translation>Puissance frigorifique maximale</translation>
    </message>
    <message>
        <source>Mean COP</source>
        <translation>COP moyen</translation>
    </message>
    <message>
        <source>Minimum COP</source>
        <translation>COP minimal</translation>
    </message>
    <message>
        <source>Maximum COP</source>
        <translation>COP maximal</translation>
    </message>
    <message>
        <source>Mean heat reclaim</source>
        <translation>Récupération de chaleur moyenne</translation>
    </message>
    <message>
        <source>Maximum heat reclaim</source>
        <translation>Récupération de chaleur maximale</translation>
    </message>
    <message>
        <source>Copy saturation table to clipboard</source>
        <translation>Copier la table de saturation dans le presse-papiers</translation>
    </message>
    <message>
        <source>Show errors</source>
        <translation>Afficher les erreurs</translation>
    </message>
    <message>
        <source>Show warnings</source>
        <translation>Afficher les avertissements</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Texte du message</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Headline 1</source>
        <translation>Titre 1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Valide</translation>
    </message>
    <message>
        <source>access violation</source>
        <translation>violation d&apos;accès</translation>
    </message>
    <message>
        <source>buffer overrun</source>
        <translation>dépassement de tampon</translation>
    </message>
    <message>
        <source>floating point error</source>
        <translation>erreur de virgule flottante</translation>
    </message>
    <message>
        <source>stack overflow</source>
        <translation>débordement de pile</translation>
    </message>
    <message>
        <source>unhandled exception</source>
        <translation>exception non traitée</translation>
    </message>
    <message>
        <source>Logging disabled.</source>
        <translation>Journalisation désactivée.</translation>
    </message>
    <message>
        <source>Open project file</source>
        <translation>Ouvrir un fichier de projet</translation>
    </message>
    <message>
        <source>Opening project file...</source>
        <translation>Ouverture du fichier de projet...</translation>
    </message>
    <message>
        <source>Save project file</source>
        <translation>Enregistrer le fichier de projet</translation>
    </message>
    <message>
        <source>Saving project file...</source>
        <translation>Enregistrement du fichier de projet...</translation>
    </message>
    <message>
        <source>Do you want to restore the default settings?
Please note that this will reset all current project settings.</source>
        <translation>Voulez-vous restaurer les réglages par défaut ?
Tous les réglages actuels du projet seront réinitialisés.</translation>
    </message>
    <message>
        <source>No saturation temperature exists at this intermediate pressure.</source>
        <translation>Il n&apos;existe pas de température de saturation à cette pression intermédiaire.</translation>
    </message>
    <message>
        <source>Invalid Pressure Settings</source>
        <translation>Réglages de pression non valides</translation>
    </message>
    <message>
        <source>Maximum and minimum gas cooler pressure are very close to each other.</source>
        <translation>Les pressions maximale et minimale du refroidisseur de gaz sont très proches l&apos;une de l&apos;autre.</translation>
    </message>
    <message>
        <source>Please review your inputs for maximum gas cooler pressure and flash tank pressure.</source>
        <translation>Veuillez vérifier vos saisies de pression maximale du refroidisseur de gaz et de pression de la bouteille.</translation>
    </message>
    <message>
        <source>Invalid Temperature Settings</source>
        <translation>Réglages de température non valides</translation>
    </message>
    <message>
        <source>Subcritical and transcritical gas cooler control trigger points are very close to each other.</source>
        <translation>Les seuils de régulation sous-critique et transcritique du refroidisseur de gaz sont très proches l&apos;un de l&apos;autre.</translation>
    </message>
    <message>
        <source>Please review your gas cooler control settings.</source>
        <translation>Veuillez vérifier les réglages de régulation du refroidisseur de gaz.</translation>
    </message>
    <message>
        <source>Parallel Stage Settings</source>
        <translation>Étage parallèle</translation>
    </message>
    <message>
        <source>PC compressor share</source>
        <translation>Part du compresseur parallèle</translation>
    </message>
    <message>
        <source>PC suction line superheat</source>
        <translation>Surchauffe conduite d&apos;aspiration CP</translation>
    </message>
    <message>
        <source>Parallel Compression Stage</source>
        <translation>Étage de compression parallèle</translation>
    </message>
    <message>
        <source>Parallel compression</source>
        <translation>Compression parallèle</translation>
    </message>
    <message>
        <source>Current Language changed to %1.</source>
        <translation>Langue changée en %1.</translation>
    </message>
    <message>
        <source>Cv Values</source>
        <translation>Valeurs Cv</translation>
    </message>
    <message>
        <source>Valve Sizes</source>
        <translation>Tailles des vannes</translation>
    </message>
    <message>
        <source>Tabulated values for displacement and capacity are calculated at rating conditions.</source>
        <translation>Les volumes balayés et puissances du tableau sont calculés aux conditions nominales.</translation>
    </message>
    <message>
        <source>The manual %1 could not be opened, please open it with a PDF viewer.</source>
        <translation>Le manuel %1 n&apos;a pas pu être ouvert, veuillez l&apos;ouvrir avec un lecteur PDF.</translation>
    </message>
    <message>
        <source>PC compressor family</source>
        <translation>Gamme de compresseurs PC</translation>
    </message>
    <message>
        <source>Ambient Temperature Bins</source>
        <comment>x-axis property on diagram</comment>
        <translation>Classes de température ambiante</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <comment>x-axis property on diagram</comment>
        <translation>Température ambiante</translation>
    </message>
    <message>
        <source>Number of Hours</source>
        <comment>y-axis property on diagram</comment>
        <translation>Nombre d&apos;heures</translation>
    </message>
    <message>
        <source>Total Cooling Demand</source>
        <comment>y-axis property on diagram</comment>
        <translation>Besoin total en froid</translation>
    </message>
    <message>
        <source>Coefficient of Performance - COP</source>
        <comment>y-axis property on diagram</comment>
        <translation>Coefficient de performance - COP</translation>
    </message>
    <message>
        <source>Total Cooling Capacity</source>
        <comment>y-axis property on diagram</comment>
        <translation>Puissance frigorifique totale</translation>
    </message>
    <message>
        <source>LT Compressor Selection</source>
        <translation>Sélection des compresseurs BT</translation>
    </message>
    <message>
        <source>MT Compressor Selection</source>
        <translation>Sélection des compresseurs MT</translation>
    </message>
    <message>
        <source>AC Compressor Selection</source>
        <translation>Sélection des compresseurs AC</translation>
    </message>
    <message>
        <source>Parallel Compressor Selection</source>
        <translation>Sélection des compresseurs parallèles</translation>
    </message>
    <message>
        <source> %/°F</source>
        <translation> %/°F</translation>
    </message>
    <message>
        <source>Please select the compressors of the %1 in the compressor tables.</source>
        <translation>Veuillez choisir les compresseurs de l&apos;%1 dans les tableaux de compresseurs.</translation>
    </message>
    <message>
        <source>The %1 holds more than one tandem unit: a stage of condensing units runs one tandem unit at most, please select its units anew.</source>
        <translation>L&apos;%1 comporte plus d&apos;une unité tandem : un étage d&apos;unités de condensation en fait fonctionner une au plus, veuillez en choisir les unités à nouveau.</translation>
    </message>
    <message>
        <source>The project file could not be opened. %1</source>
        <translation>Le fichier de projet n’a pas pu être ouvert. %1</translation>
    </message>
    <message>
        <source>values that cannot be used: %1</source>
        <translation>valeurs inutilisables : %1</translation>
    </message>
    <message>
        <source>values missing: %1</source>
        <translation>valeurs manquantes : %1</translation>
    </message>
    <message>
        <source>The project file %1 was opened; these inputs have their default values instead. %2.</source>
        <translation>Le fichier de projet %1 a été ouvert ; ces entrées prennent leur valeur par défaut. %2.</translation>
    </message>
    <message>
        <source>The file %1 already exists.
Do you want to replace it?</source>
        <translation>Le fichier %1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>The project was saved as %1.</source>
        <translation>Le projet a été enregistré sous %1.</translation>
    </message>
    <message>
        <source>Specific Enthalpy</source>
        <comment>x-axis property on hp-diagram</comment>
        <translation>Enthalpie spécifique</translation>
    </message>
    <message>
        <source>Pressure</source>
        <comment>y-axis property on hp-diagram</comment>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>menu entry</comment>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>menu entry</comment>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>menu entry</comment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>About</source>
        <comment>menu entry</comment>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Documentation</source>
        <comment>menu entry</comment>
        <translation>&amp;Documentation</translation>
    </message>
    <message>
        <source>Debug</source>
        <comment>menu entry</comment>
        <translation>Dia&amp;gnostic</translation>
    </message>
    <message>
        <source>Currency</source>
        <comment>menu entry</comment>
        <translation>D&amp;evise</translation>
    </message>
    <message>
        <source>User Details</source>
        <comment>menu entry</comment>
        <translation>&amp;Données utilisateur</translation>
    </message>
    <message>
        <source>Project Details</source>
        <comment>menu entry</comment>
        <translation>Détails du &amp;projet</translation>
    </message>
    <message>
        <source>Design Calculation</source>
        <comment>menu entry</comment>
        <translation>Calcul de &amp;dimensionnement</translation>
    </message>
    <message>
        <source>Create Report</source>
        <comment>menu entry</comment>
        <translation>&amp;Créer le rapport</translation>
    </message>
    <message>
        <source>New</source>
        <comment>menu entry</comment>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <comment>menu entry</comment>
        <translation>&amp;Restaurer les réglages par défaut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>menu entry</comment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Seasonal Efficiency</source>
        <comment>menu entry</comment>
        <translation>&amp;Efficacité saisonnière</translation>
    </message>
    <message>
        <source>Save PDF Report</source>
        <comment>menu entry</comment>
        <translation>Enregistrer le rapport &amp;PDF</translation>
    </message>
    <message>
        <source>Print Report</source>
        <comment>menu entry</comment>
        <translation>&amp;Imprimer le rapport</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <comment>menu entry</comment>
        <translation>E&amp;xporter vers Excel</translation>
    </message>
    <message>
        <source>Selection Calculation</source>
        <comment>menu entry</comment>
        <translation>Calcul de &amp;sélection</translation>
    </message>
    <message>
        <source>The settings of the last session were restored; these inputs have their default values instead. %1.</source>
        <translation>Les réglages de la dernière session ont été restaurés ; ces entrées prennent leur valeur par défaut. %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was raised to %2 so that it stays above the evaporating pressure of &quot;%3&quot;.</source>
        <translation>« %1 » a été relevée à %2 pour rester au-dessus de la pression d&apos;évaporation de « %3 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was set to %2 so that &quot;%3&quot; less &quot;%4&quot; stays above the evaporating pressure of &quot;%5&quot;.</source>
        <translation>« %1 » a été fixée à %2 pour que « %3 » moins « %4 » reste au-dessus de la pression d&apos;évaporation de « %5 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; less &quot;%2&quot; does not lie above the evaporating pressure of &quot;%3&quot;.</source>
        <translation>« %1 » moins « %2 » ne dépasse pas la pression d&apos;évaporation de « %3 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not lie above the evaporating pressure of &quot;%2&quot;.</source>
        <translation>« %1 » ne dépasse pas la pression d&apos;évaporation de « %2 ».</translation>
    </message>
    <message>
        <source>Pressure levels in system incorrect:</source>
        <translation>Niveaux de pression du système incorrects :</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must lie above &quot;%2&quot;.</source>
        <translation>« %1 » doit être supérieure à « %2 ».</translation>
    </message>
    <message>
        <source>The maximum is %1 and the minimum %2.</source>
        <translation>Le maximum est de %1 et le minimum de %2.</translation>
    </message>
    <message>
        <source>The maximum gas cooler pressure, %1, lies below the minimum, %2.</source>
        <translation>La pression maximale du refroidisseur de gaz, %1, est inférieure à la pression minimale, %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; are both %3, but the control strategy &quot;%4&quot; raises the high pressure between these two temperatures and needs them apart.</source>
        <translation>« %1 » et « %2 » valent toutes deux %3, mais la stratégie de régulation « %4 » élève la haute pression entre ces deux températures et exige qu&apos;elles diffèrent.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) lies below &quot;%3&quot; (%4), but the control strategy &quot;%5&quot; raises the high pressure from the subcritical limit up to the transcritical one.</source>
        <translation>« %1 » (%2) est inférieure à « %3 » (%4), mais la stratégie de régulation « %5 » élève la haute pression de la limite sous-critique jusqu&apos;à la limite transcritique.</translation>
    </message>
    <message>
        <source>The subcritical one is at %1, the transcritical one at %2.</source>
        <translation>Le seuil sous-critique est à %1, le seuil transcritique à %2.</translation>
    </message>
    <message>
        <source>The project file holds &quot;%1&quot; at %2, below &quot;%3&quot; at %4.</source>
        <translation>Le fichier de projet contient « %1 » à %2, en dessous de « %3 » à %4.</translation>
    </message>
    <message>
        <source>The settings of the last session hold &quot;%1&quot; at %2, below &quot;%3&quot; at %4.</source>
        <translation>Les réglages de la dernière session contiennent « %1 » à %2, en dessous de « %3 » à %4.</translation>
    </message>
    <message>
        <source>Crossed trigger points cannot be used: &quot;%1&quot; keeps its default value %2 and &quot;%3&quot; %4.</source>
        <translation>Des seuils croisés ne sont pas utilisables : « %1 » garde sa valeur par défaut %2 et « %3 » %4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was read as %2, which does not match &quot;%3&quot; of %4: it is now %5, the saturation temperature at that pressure.</source>
        <translation>« %1 » a été lue comme %2, ce qui ne correspond pas à « %3 » de %4 : elle vaut désormais %5, la température de saturation à cette pression.</translation>
    </message>
    <message>
        <source>Annual cooling delivered</source>
        <translation>Froid annuel fourni</translation>
    </message>
    <message>
        <source>Plant standing, no cooling delivered</source>
        <translation>Installation à l&apos;arrêt, aucun froid fourni</translation>
    </message>
</context>
<context>
    <name>PlotThermoWidget</name>
    <message>
        <source>Point</source>
        <translation>Pt</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Current point:</source>
        <translation>Point actuel :</translation>
    </message>
    <message>
        <source>Start plotting</source>
        <translation>Lancer le tracé</translation>
    </message>
    <message>
        <source>Cancel plotting</source>
        <translation>Annuler le tracé</translation>
    </message>
    <message>
        <source>Show points table</source>
        <translation>Afficher la table des points</translation>
    </message>
</context>
<context>
    <name>PrintPreviewWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>No preview available, update the calculation to generate the report.</source>
        <translation>Aucun aperçu disponible, mettez à jour le calcul pour générer le rapport.</translation>
    </message>
    <message>
        <source>%L1</source>
        <translation>%L1</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Imprimer le document</translation>
    </message>
    <message>
        <source>Select output file</source>
        <translation>Choisir le fichier de sortie</translation>
    </message>
    <message>
        <source>PDF Files(*.pdf);;All Files (*)</source>
        <translation>Fichiers PDF (*.pdf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Le rapport n&apos;a pas pu être enregistré sous %1.</translation>
    </message>
    <message>
        <source>The report image %1 could not be written; the report leaves it out.</source>
        <translation>L&apos;image %1 du rapport n&apos;a pas pu être écrite ; le rapport l&apos;omet.</translation>
    </message>
    <message>
        <source>Printed by: </source>
        <translation>Imprimé par : </translation>
    </message>
    <message>
        <source>Date of print: </source>
        <translation>Date d&apos;impression : </translation>
    </message>
    <message>
        <source>Project Details</source>
        <translation>Détails du projet</translation>
    </message>
    <message>
        <source>System Specifications</source>
        <translation>Spécifications du système</translation>
    </message>
    <message>
        <source>System Diagrams</source>
        <translation>Schémas du système</translation>
    </message>
    <message>
        <source>System Overview</source>
        <translation>Vue d&apos;ensemble du système</translation>
    </message>
    <message>
        <source>Compressor Selection</source>
        <translation>Sélection des compresseurs</translation>
    </message>
    <message>
        <source>LT Stage</source>
        <translation>Étage BT</translation>
    </message>
    <message>
        <source>MT Stage</source>
        <translation>Étage MT</translation>
    </message>
    <message>
        <source>AC Stage</source>
        <translation>Étage AC</translation>
    </message>
    <message>
        <source>PC Stage</source>
        <translation>Étage CP</translation>
    </message>
    <message>
        <source>Heat Exchanger Configuration</source>
        <translation>Configuration des échangeurs de chaleur</translation>
    </message>
    <message>
        <source>Heat Exchanger Capacities</source>
        <translation>Puissances des échangeurs de chaleur</translation>
    </message>
    <message>
        <source>No features activated</source>
        <translation>Aucune option activée</translation>
    </message>
    <message>
        <source>Detailed PI Diagram</source>
        <translation>Schéma TI détaillé</translation>
    </message>
    <message>
        <source>Detailed ph-diagram</source>
        <translation>Diagramme p-h détaillé</translation>
    </message>
    <message>
        <source>Seasonal Efficiency</source>
        <translation>Efficacité saisonnière</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Glacimo is an aid for selecting compressors, condensing units and controls for transcritical CO2 refrigeration systems by location, application and accessibility class under the applicable standards.&lt;/p&gt;&lt;p&gt;The tool and all information it contains or generates are provided as they are, without any warranty, express or implied, of correctness, completeness or fitness for a particular purpose.&lt;/p&gt;&lt;p&gt;Figures of running costs, energy use and emissions are estimates for comparing systems with each other; they are no prediction of the costs of a real installation.&lt;/p&gt;&lt;p&gt;The user must validate the results and the fitness of the selected products for the application, and bears the responsibility for the risk assessment of the installation.&lt;/p&gt;&lt;p&gt;No liability is accepted for any loss or damage arising from:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;errors or omissions in the tool or its results;&lt;/li&gt;&lt;li&gt;content of other parties reached through links;&lt;/li&gt;&lt;li&gt;the tool or its data being unavailable;&lt;/li&gt;&lt;li&gt;the use of the tool or of its results;&lt;/li&gt;&lt;li&gt;technical malfunctions;&lt;/li&gt;&lt;li&gt;the use of equipment or software together with the tool.&lt;/li&gt;&lt;/ul&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Glacimo est une aide à la sélection de compresseurs, de groupes de condensation et de régulations pour les installations frigorifiques transcritiques au CO2 selon le site, l&apos;application et la classe d&apos;accès, conformément aux normes applicables.&lt;/p&gt;&lt;p&gt;L&apos;outil et toutes les informations qu&apos;il contient ou génère sont fournis en l&apos;état, sans aucune garantie, expresse ou implicite, d&apos;exactitude, d&apos;exhaustivité ou d&apos;adéquation à un usage particulier.&lt;/p&gt;&lt;p&gt;Les coûts d&apos;exploitation, consommations d&apos;énergie et émissions indiqués sont des estimations destinées à comparer des systèmes entre eux ; ils ne prédisent pas les coûts d&apos;une installation réelle.&lt;/p&gt;&lt;p&gt;L&apos;utilisateur doit valider les résultats et l&apos;adéquation des produits choisis à l&apos;application, et il est responsable de l&apos;analyse des risques de l&apos;installation.&lt;/p&gt;&lt;p&gt;Aucune responsabilité n&apos;est acceptée pour une perte ou un dommage résultant :&lt;/p&gt;&lt;ul&gt;&lt;li&gt;d&apos;erreurs ou d&apos;omissions dans l&apos;outil ou dans ses résultats ;&lt;/li&gt;&lt;li&gt;du contenu de tiers atteint par des liens ;&lt;/li&gt;&lt;li&gt;de l&apos;indisponibilité de l&apos;outil ou de ses données ;&lt;/li&gt;&lt;li&gt;de l&apos;utilisation de l&apos;outil ou de ses résultats ;&lt;/li&gt;&lt;li&gt;de dysfonctionnements techniques ;&lt;/li&gt;&lt;li&gt;de l&apos;utilisation d&apos;équipements ou de logiciels avec l&apos;outil.&lt;/li&gt;&lt;/ul&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Updating report preview...</source>
        <translation>Mise à jour de l&apos;aperçu du rapport...</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Clause de non-responsabilité</translation>
    </message>
    <message>
        <source>Finished report preview.</source>
        <translation>Aperçu du rapport terminé.</translation>
    </message>
    <message>
        <source>The results were copied to the clipboard, paste them into a spreadsheet.</source>
        <translation>Les résultats ont été copiés dans le presse-papiers, collez-les dans un tableur.</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2</source>
        <translation>Le rapport n’a pas pu être enregistré sous %1 : %2</translation>
    </message>
    <message>
        <source>There are no results to export, create the report first.</source>
        <translation>Il n&apos;y a aucun résultat à exporter, créez d&apos;abord le rapport.</translation>
    </message>
</context>
<context>
    <name>ProductTableModel</name>
    <message>
        <source>N/A</source>
        <translation>n. d.</translation>
    </message>
    <message>
        <source>Suction pressure limit has not been initialized properly.</source>
        <translation>La limite de pression d&apos;aspiration n&apos;a pas été initialisée correctement.</translation>
    </message>
    <message>
        <source>Discharge pressure limit has not been initialized properly.</source>
        <translation>La limite de pression de refoulement n&apos;a pas été initialisée correctement.</translation>
    </message>
    <message>
        <source>Compressor object is not valid.</source>
        <translation>L&apos;objet compresseur n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Maximum allowable suction pressure too high, %L1 &lt; %L2.</source>
        <translation>Pression d&apos;aspiration maximale admissible trop élevée, %L1 &lt; %L2.</translation>
    </message>
    <message>
        <source>Maximum allowable discharge pressure too high, %L1 &lt; %L2.</source>
        <translation>Pression de refoulement maximale admissible trop élevée, %L1 &lt; %L2.</translation>
    </message>
    <message>
        <source>Operating conditions: </source>
        <translation>Conditions de fonctionnement : </translation>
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
        <translation>Volume balayé avec une alimentation 50 Hz.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Power Supply</source>
        <translation>Alimentation électrique</translation>
    </message>
    <message>
        <source>Rated Displacement</source>
        <translation>Volume balayé nominal</translation>
    </message>
    <message>
        <source>Rated Capacity</source>
        <translation>Puissance nominale</translation>
    </message>
    <message>
        <source>Variable Speed</source>
        <translation>Vitesse variable</translation>
    </message>
    <message>
        <source>Fixed Speed</source>
        <translation>Vitesse fixe</translation>
    </message>
    <message>
        <source>%L1x&amp;nbsp;%2</source>
        <comment>overview compressor list</comment>
        <translation>%L1x&amp;nbsp;%2</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>ProjectFiles</name>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Le fichier %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: it is no settings file.</source>
        <translation>Le fichier %1 est endommagé : ce n’est pas un fichier de paramètres.</translation>
    </message>
    <message>
        <source>The file %1 is not a project file of %2.</source>
        <translation>Le fichier %1 n’est pas un fichier de projet de %2.</translation>
    </message>
    <message>
        <source>The project could not be saved as %1: %2</source>
        <translation>Le projet n’a pas pu être enregistré sous %1 : %2</translation>
    </message>
    <message>
        <source>the temporary file %1 could not be written</source>
        <translation>le fichier temporaire %1 n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2.</source>
        <translation>Le fichier %1 ne peut pas être ouvert : %2.</translation>
    </message>
    <message>
        <source>The file %1 is too large for a project file (%2 MB; at most %3 MB).</source>
        <translation>Le fichier %1 est trop volumineux pour un fichier de projet (%2 Mo ; au plus %3 Mo).</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is no regular file but a pipe, a device or a socket</source>
        <translation>ce n’est pas un fichier ordinaire mais un tube, un périphérique ou un socket</translation>
    </message>
    <message>
        <source>The file %1 is too large for a settings file (%2 MB; at most %3 MB).</source>
        <translation>Le fichier %1 est trop volumineux pour un fichier de paramètres (%2 Mo ; au plus %3 Mo).</translation>
    </message>
    <message>
        <source>The settings could not be saved as %1: %2</source>
        <translation>Les paramètres n’ont pas pu être enregistrés sous %1 : %2</translation>
    </message>
</context>
<context>
    <name>QMainWindowCalculator</name>
    <message>
        <source>Error %L1: %2.</source>
        <translation>Erreur %L1 : %2.</translation>
    </message>
    <message>
        <source>No location is chosen for the seasonal calculation, no calculation scheduled.</source>
        <translation>Aucun site n&apos;est choisi pour le calcul saisonnier, aucun calcul n&apos;est programmé.</translation>
    </message>
    <message>
        <source>%1: The minimum condensing temperature has been increased to %2 due to the selected compressors.</source>
        <translation>%1 : la température de condensation minimale a été relevée à %2 en raison des compresseurs choisis.</translation>
    </message>
    <message>
        <source>%1: The maximum gas cooler pressure has been decreased to %2 due to the selected compressors.</source>
        <translation>%1 : la pression maximale du refroidisseur de gaz a été abaissée à %2 en raison des compresseurs choisis.</translation>
    </message>
    <message>
        <source>No condensing unit of the chosen families can be used at the system&apos;s maximum pressures, please check the families and pressures.</source>
        <translation>Aucun groupe de condensation des gammes choisies n&apos;est admis aux pressions maximales du système, veuillez vérifier les gammes et les pressions.</translation>
    </message>
</context>
<context>
    <name>QMainWindowResults</name>
    <message>
        <source>N/A</source>
        <translation>n. d.</translation>
    </message>
    <message>
        <source>Heat reclaim temperature mismatch: %1 is higher than the %2 discharge temperature.</source>
        <translation>Incohérence de température de récupération : %1 est supérieure à la température de refoulement de %2.</translation>
    </message>
    <message>
        <source>Heat reclaim temperature mismatch: %1 is lower than the %2 gas cooler outlet temperature.</source>
        <translation>Incohérence de température de récupération : %1 est inférieure à la température de sortie du refroidisseur de gaz de %2.</translation>
    </message>
    <message>
        <source>Heat reclaim mass flow rate mismatch: %1 vs. %2.</source>
        <translation>Incohérence du débit de récupération de chaleur : %1 contre %2.</translation>
    </message>
    <message>
        <source>Too low heat reclaim capacity: %1 vs. %2</source>
        <translation>Puissance de récupération de chaleur trop faible : %1 contre %2</translation>
    </message>
    <message>
        <source>No %1 results available, please check your calculation.</source>
        <translation>Aucun résultat %1 disponible, veuillez vérifier votre calcul.</translation>
    </message>
    <message>
        <source>Error %L1: Invalid %2 results, please check your calculation: %3</source>
        <translation>Erreur %L1 : résultats %2 non valides, veuillez vérifier votre calcul : %3</translation>
    </message>
    <message>
        <source>The results for the %1</source>
        <translation>Les résultats pour %1</translation>
    </message>
    <message>
        <source> did not trigger any errors or warnings.</source>
        <translation> n&apos;a déclenché aucune erreur ni aucun avertissement.</translation>
    </message>
    <message>
        <source>Configuration of condensing units succeeded.</source>
        <translation>Configuration des groupes de condensation réussie.</translation>
    </message>
    <message>
        <source>Configuration of condensing units failed, please check your calculation.</source>
        <translation>La configuration des groupes de condensation a échoué, veuillez vérifier votre calcul.</translation>
    </message>
    <message>
        <source>The COP calculation failed for %1, please review the results</source>
        <translation>Le calcul du COP a échoué pour %1, veuillez examiner les résultats</translation>
    </message>
    <message>
        <source>0.7</source>
        <translation>0.7</translation>
    </message>
    <message>
        <source>Subcooling of %1 too large: the gas cooler outlet would lie at %2, below the triple point of the refrigerant (%3), and the plant cannot run subcritical. Please reduce the subcooling.</source>
        <translation>Sous-refroidissement de %1 trop important : la sortie du refroidisseur de gaz serait à %2, sous le point triple du fluide frigorigène (%3), et la centrale ne peut pas fonctionner en régime sous-critique. Veuillez réduire le sous-refroidissement.</translation>
    </message>
    <message>
        <source>Subcooling of %1 too large: the gas cooler outlet would lie at %2, below the ambient (%3) that cools it; it is held at the ambient. Please reduce the subcooling.</source>
        <translation>Sous-refroidissement de %1 trop important : la sortie du refroidisseur de gaz serait à %2, sous la température ambiante (%3) qui la refroidit ; elle est maintenue à la température ambiante. Veuillez réduire le sous-refroidissement.</translation>
    </message>
    <message>
        <source>Approach of %1 too large: the gas cooler outlet lies at %2, %3 above the ambient (%4), and the receiver is fed %5 liquid (%6 with the outlet at the ambient); the evaporators get too little. Please reduce the approach.</source>
        <translation>Pincement de %1 trop grand : la sortie du refroidisseur de gaz est à %2, %3 au-dessus de l&apos;ambiance (%4), et le réservoir reçoit %5 de liquide (%6 avec la sortie à l&apos;ambiance) ; les évaporateurs en reçoivent trop peu. Veuillez réduire le pincement.</translation>
    </message>
    <message>
        <source>The COPs shown for %1 lie outside what a plant between its evaporating and heat rejection temperatures can reach, please review the results</source>
        <translation>Les COP affichés pour %1 sortent de ce qu&apos;une installation peut atteindre entre ses températures d&apos;évaporation et de rejet de chaleur, veuillez vérifier les résultats</translation>
    </message>
    <message>
        <source>The COPs shown for %1 (total %2) lie outside what a plant between its evaporating and heat rejection temperatures can reach, please review the results</source>
        <translation>Les COP affichés pour %1 (total %2) sortent de ce qu&apos;une installation peut atteindre entre ses températures d&apos;évaporation et de rejet de chaleur, veuillez vérifier les résultats</translation>
    </message>
</context>
<context>
    <name>QMainWindowStates</name>
    <message>
        <source>Initialization initializing.</source>
        <translation>Initialisation en cours d&apos;initialisation.</translation>
    </message>
    <message>
        <source>Initialization ready.</source>
        <translation>Initialisation prête.</translation>
    </message>
    <message>
        <source>Initialization pending.</source>
        <translation>Initialisation en attente.</translation>
    </message>
    <message>
        <source>Initialization running.</source>
        <translation>Initialisation en cours.</translation>
    </message>
    <message>
        <source>Initialization finished.</source>
        <translation>Initialisation terminée.</translation>
    </message>
    <message>
        <source>Initialization done.</source>
        <translation>Initialisation achevée.</translation>
    </message>
    <message>
        <source>Initialization canceled.</source>
        <translation>Initialisation annulée.</translation>
    </message>
    <message>
        <source>Initialization error.</source>
        <translation>Initialisation en erreur.</translation>
    </message>
    <message>
        <source>Cycle selection initializing.</source>
        <translation>Sélection du cycle en cours d&apos;initialisation.</translation>
    </message>
    <message>
        <source>Cycle selection ready.</source>
        <translation>Sélection du cycle prête.</translation>
    </message>
    <message>
        <source>Cycle selection pending.</source>
        <translation>Sélection du cycle en attente.</translation>
    </message>
    <message>
        <source>Cycle selection running.</source>
        <translation>Sélection du cycle en cours.</translation>
    </message>
    <message>
        <source>Cycle selection finished.</source>
        <translation>Sélection du cycle terminée.</translation>
    </message>
    <message>
        <source>Cycle selection done.</source>
        <translation>Sélection du cycle achevée.</translation>
    </message>
    <message>
        <source>Cycle selection canceled.</source>
        <translation>Sélection du cycle annulée.</translation>
    </message>
    <message>
        <source>Cycle selection error.</source>
        <translation>Sélection du cycle en erreur.</translation>
    </message>
    <message>
        <source>Selection calculation initializing.</source>
        <translation>Calcul de sélection en cours d&apos;initialisation.</translation>
    </message>
    <message>
        <source>Selection calculation ready.</source>
        <translation>Calcul de sélection prête.</translation>
    </message>
    <message>
        <source>Selection calculation pending.</source>
        <translation>Calcul de sélection en attente.</translation>
    </message>
    <message>
        <source>Selection calculation running.</source>
        <translation>Calcul de sélection en cours.</translation>
    </message>
    <message>
        <source>Selection calculation finished.</source>
        <translation>Calcul de sélection terminée.</translation>
    </message>
    <message>
        <source>Selection calculation done.</source>
        <translation>Calcul de sélection achevée.</translation>
    </message>
    <message>
        <source>Selection calculation canceled.</source>
        <translation>Calcul de sélection annulée.</translation>
    </message>
    <message>
        <source>Selection calculation error.</source>
        <translation>Calcul de sélection en erreur.</translation>
    </message>
    <message>
        <source>Design calculation initializing.</source>
        <translation>Calcul de dimensionnement en cours d&apos;initialisation.</translation>
    </message>
    <message>
        <source>Design calculation ready.</source>
        <translation>Calcul de dimensionnement prêt.</translation>
    </message>
    <message>
        <source>Design calculation pending.</source>
        <translation>Calcul de dimensionnement en attente.</translation>
    </message>
    <message>
        <source>Design calculation running.</source>
        <translation>Calcul de dimensionnement en cours.</translation>
    </message>
    <message>
        <source>Design calculation finished.</source>
        <translation>Calcul de dimensionnement terminé.</translation>
    </message>
    <message>
        <source>Design calculation done.</source>
        <translation>Calcul de dimensionnement achevé.</translation>
    </message>
    <message>
        <source>Design calculation canceled.</source>
        <translation>Calcul de dimensionnement annulé.</translation>
    </message>
    <message>
        <source>Design calculation error.</source>
        <translation>Calcul de dimensionnement en erreur.</translation>
    </message>
    <message>
        <source>Seasonal calculation initializing.</source>
        <translation>Calcul saisonnier en cours d&apos;initialisation.</translation>
    </message>
    <message>
        <source>Seasonal calculation ready.</source>
        <translation>Calcul saisonnier prêt.</translation>
    </message>
    <message>
        <source>Seasonal calculation pending.</source>
        <translation>Calcul saisonnier en attente.</translation>
    </message>
    <message>
        <source>Seasonal calculation running.</source>
        <translation>Calcul saisonnier en cours.</translation>
    </message>
    <message>
        <source>Seasonal calculation finished.</source>
        <translation>Calcul saisonnier terminé.</translation>
    </message>
    <message>
        <source>Seasonal calculation done.</source>
        <translation>Calcul saisonnier achevé.</translation>
    </message>
    <message>
        <source>Seasonal calculation canceled.</source>
        <translation>Calcul saisonnier annulé.</translation>
    </message>
    <message>
        <source>Seasonal calculation error.</source>
        <translation>Calcul saisonnier en erreur.</translation>
    </message>
    <message>
        <source>Report generation initializing.</source>
        <translation>Génération du rapport en cours d&apos;initialisation.</translation>
    </message>
    <message>
        <source>Report generation ready.</source>
        <translation>Génération du rapport prête.</translation>
    </message>
    <message>
        <source>Report generation pending.</source>
        <translation>Génération du rapport en attente.</translation>
    </message>
    <message>
        <source>Report generation running.</source>
        <translation>Génération du rapport en cours.</translation>
    </message>
    <message>
        <source>Report generation finished.</source>
        <translation>Génération du rapport terminée.</translation>
    </message>
    <message>
        <source>Report generation done.</source>
        <translation>Génération du rapport achevée.</translation>
    </message>
    <message>
        <source>Report generation canceled.</source>
        <translation>Génération du rapport annulée.</translation>
    </message>
    <message>
        <source>Report generation error.</source>
        <translation>Génération du rapport en erreur.</translation>
    </message>
    <message>
        <source>Result export initializing.</source>
        <translation>Export des résultats en cours d&apos;initialisation.</translation>
    </message>
    <message>
        <source>Result export ready.</source>
        <translation>Export des résultats prêt.</translation>
    </message>
    <message>
        <source>Result export pending.</source>
        <translation>Export des résultats en attente.</translation>
    </message>
    <message>
        <source>Result export running.</source>
        <translation>Export des résultats en cours.</translation>
    </message>
    <message>
        <source>Result export finished.</source>
        <translation>Export des résultats terminé.</translation>
    </message>
    <message>
        <source>Result export done.</source>
        <translation>Export des résultats achevé.</translation>
    </message>
    <message>
        <source>Result export canceled.</source>
        <translation>Export des résultats annulé.</translation>
    </message>
    <message>
        <source>Result export error.</source>
        <translation>Export des résultats en erreur.</translation>
    </message>
    <message>
        <source>Undefined behavior.</source>
        <translation>Comportement indéfini.</translation>
    </message>
    <message>
        <source>Design calculation finished, but with stages that deliver nothing: %1.</source>
        <translation>Calcul de dimensionnement terminé, mais avec des étages qui ne fournissent rien : %1.</translation>
    </message>
    <message>
        <source>Seasonal calculation finished, but with stages that deliver nothing in some bins: %1.</source>
        <translation>Calcul saisonnier terminé, mais avec des étages qui ne fournissent rien dans certaines classes : %1.</translation>
    </message>
</context>
<context>
    <name>QMainWindowUtilities</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LT stage</source>
        <translation>étage BT</translation>
    </message>
    <message>
        <source>MT stage</source>
        <translation>étage MT</translation>
    </message>
    <message>
        <source>PC stage</source>
        <translation>étage CP</translation>
    </message>
    <message>
        <source>AC stage</source>
        <translation>étage AC</translation>
    </message>
    <message>
        <source>The saturation table of R744 cannot be shown: the fluid properties are not available.</source>
        <translation>La table de saturation du R744 ne peut pas être affichée : les propriétés du fluide ne sont pas disponibles.</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>General issues</source>
        <translation>Questions générales</translation>
    </message>
    <message>
        <source>The compressor selection is not available: %1</source>
        <translation>La sélection des compresseurs n’est pas disponible : %1</translation>
    </message>
    <message>
        <source>The fluid properties are not available: %1</source>
        <translation>Les propriétés du fluide ne sont pas disponibles : %1</translation>
    </message>
    <message>
        <source>%1 (as written in %2)</source>
        <translation>%1 (tel qu&apos;écrit en %2)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 v%2 / data version: %3 / schema version: %4 / library version: %5</source>
        <translation>%1 v%2 / version des données : %3 / version du schéma : %4 / version de la bibliothèque : %5</translation>
    </message>
    <message>
        <source>climate data bin 0 conditions (daytime)</source>
        <translation>conditions de la classe climatique 0 (jour)</translation>
    </message>
    <message>
        <source>climate data bin 0 conditions (nighttime)</source>
        <translation>conditions de la classe climatique 0 (nuit)</translation>
    </message>
    <message>
        <source>climate data bin 1 conditions (daytime)</source>
        <translation>conditions de la classe climatique 1 (jour)</translation>
    </message>
    <message>
        <source>climate data bin 1 conditions (nighttime)</source>
        <translation>conditions de la classe climatique 1 (nuit)</translation>
    </message>
    <message>
        <source>climate data bin 2 conditions (daytime)</source>
        <translation>conditions de la classe climatique 2 (jour)</translation>
    </message>
    <message>
        <source>climate data bin 2 conditions (nighttime)</source>
        <translation>conditions de la classe climatique 2 (nuit)</translation>
    </message>
    <message>
        <source>climate data bin 3 conditions (daytime)</source>
        <translation>conditions de la classe climatique 3 (jour)</translation>
    </message>
    <message>
        <source>climate data bin 3 conditions (nighttime)</source>
        <translation>conditions de la classe climatique 3 (nuit)</translation>
    </message>
    <message>
        <source>climate data bin 4 conditions (daytime)</source>
        <translation>conditions de la classe climatique 4 (jour)</translation>
    </message>
    <message>
        <source>climate data bin 4 conditions (nighttime)</source>
        <translation>conditions de la classe climatique 4 (nuit)</translation>
    </message>
    <message>
        <source>climate data bin 5 conditions (daytime)</source>
        <translation>conditions de la classe climatique 5 (jour)</translation>
    </message>
    <message>
        <source>climate data bin 5 conditions (nighttime)</source>
        <translation>conditions de la classe climatique 5 (nuit)</translation>
    </message>
    <message>
        <source>climate data bin 6 conditions (daytime)</source>
        <translation>conditions de la classe climatique 6 (jour)</translation>
    </message>
    <message>
        <source>climate data bin 6 conditions (nighttime)</source>
        <translation>conditions de la classe climatique 6 (nuit)</translation>
    </message>
    <message>
        <source>climate data bin 7 conditions (daytime)</source>
        <translation>conditions de la classe climatique 7 (jour)</translation>
    </message>
    <message>
        <source>climate data bin 7 conditions (nighttime)</source>
        <translation>conditions de la classe climatique 7 (nuit)</translation>
    </message>
    <message>
        <source>climate data bin 8 conditions (daytime)</source>
        <translation>conditions de la classe climatique 8 (jour)</translation>
    </message>
    <message>
        <source>climate data bin 8 conditions (nighttime)</source>
        <translation>conditions de la classe climatique 8 (nuit)</translation>
    </message>
    <message>
        <source>climate data bin 9 conditions (daytime)</source>
        <translation>conditions de la classe climatique 9 (jour)</translation>
    </message>
    <message>
        <source>climate data bin 9 conditions (nighttime)</source>
        <translation>conditions de la classe climatique 9 (nuit)</translation>
    </message>
    <message>
        <source>climate data bin 10 conditions (daytime)</source>
        <translation>conditions de la classe climatique 10 (jour)</translation>
    </message>
    <message>
        <source>climate data bin 10 conditions (nighttime)</source>
        <translation>conditions de la classe climatique 10 (nuit)</translation>
    </message>
    <message>
        <source>climate data bin 11 conditions (daytime)</source>
        <translation>conditions de la classe climatique 11 (jour)</translation>
    </message>
    <message>
        <source>climate data bin 11 conditions (nighttime)</source>
        <translation>conditions de la classe climatique 11 (nuit)</translation>
    </message>
    <message>
        <source>climate data bin 12 conditions (daytime)</source>
        <translation>conditions de la classe climatique 12 (jour)</translation>
    </message>
    <message>
        <source>climate data bin 12 conditions (nighttime)</source>
        <translation>conditions de la classe climatique 12 (nuit)</translation>
    </message>
    <message>
        <source>automatic selection</source>
        <translation>sélection automatique</translation>
    </message>
    <message>
        <source>design conditions</source>
        <translation>conditions de dimensionnement</translation>
    </message>
    <message>
        <source>valve sizing conditions for HPV</source>
        <translation>conditions de dimensionnement de la vanne HPV</translation>
    </message>
    <message>
        <source>valve sizing conditions for BPV</source>
        <translation>conditions de dimensionnement de la vanne BPV</translation>
    </message>
    <message>
        <source>minimum capacity</source>
        <translation>puissance minimale</translation>
    </message>
    <message>
        <source>maximum capacity</source>
        <translation>puissance maximale</translation>
    </message>
    <message>
        <source>special conditions</source>
        <translation>conditions spéciales</translation>
    </message>
    <message>
        <source>Short description of the Standard Booster system configuration, 1st paragraph.</source>
        <translation>Le booster standard est le système transcritique au CO2 de base des supermarchés. Les compresseurs basse température (BT) aspirent la vapeur des évaporateurs BT et la refoulent dans la conduite d&apos;aspiration des compresseurs moyenne température (MT), où elle se mélange à la vapeur des évaporateurs MT. Les compresseurs MT compriment la totalité du débit jusqu&apos;à la haute pression, et le refroidisseur de gaz rejette la chaleur dans l&apos;air ambiant : en régime transcritique lorsque le fluide quitte le refroidisseur au-dessus d&apos;environ 31 °C, la température critique du CO2, et comme condenseur en dessous.</translation>
    </message>
    <message>
        <source>Short description of the Standard Booster system configuration, 2nd paragraph.</source>
        <translation>La vanne haute pression (HPV) régule la pression du refroidisseur de gaz pour le meilleur COP et détend le fluide dans la bouteille à pression intermédiaire. Le liquide de la bouteille alimente les évaporateurs MT et BT par leurs détendeurs, tandis que le gaz flash est laminé par la vanne de bypass (BPV) vers la conduite d&apos;aspiration MT. Le système est simple et robuste ; aux températures ambiantes élevées, les pertes de laminage et la recompression du gaz flash depuis la pression d&apos;aspiration MT réduisent toutefois son efficacité.</translation>
    </message>
    <message>
        <source>Short description of the Booster Parallel system configuration, 1st paragraph.</source>
        <translation>Le booster à compression parallèle ajoute au booster standard un groupe de compresseurs parallèles (CP). Ils aspirent le gaz flash directement dans la bouteille à pression intermédiaire et le compriment jusqu&apos;à la haute pression, au lieu de le laminer par la vanne de bypass jusqu&apos;à la pression d&apos;aspiration MT.</translation>
    </message>
    <message>
        <source>Short description of the Booster Parallel system configuration, 2nd paragraph.</source>
        <translation>Le gaz flash étant comprimé depuis une pression d&apos;aspiration plus élevée, la puissance absorbée par les compresseurs diminue. Le COP du système augmente surtout aux températures ambiantes élevées, lorsqu&apos;une grande partie du fluide se vaporise dans la vanne haute pression. Aux basses températures ambiantes, lorsque peu de gaz flash se forme, les compresseurs parallèles s&apos;arrêtent et la vanne de bypass prend le relais.</translation>
    </message>
    <message>
        <source>Short description of the Tavrin QVI ECO system configuration, 1st paragraph.</source>
        <translation>Cette configuration utilise dans l&apos;étage MT des compresseurs scroll à injection de vapeur (QVI) associés à un économiseur. Une partie du fluide sortant du refroidisseur de gaz est détendue à une pression intermédiaire et vaporisée dans l&apos;échangeur économiseur, où elle sous-refroidit le débit principal de liquide ; la vapeur est injectée dans l&apos;orifice intermédiaire des compresseurs, si bien que la compression se fait en deux étages dans un seul compresseur.</translation>
    </message>
    <message>
        <source>Short description of the Tavrin QVI ECO system configuration, 2nd paragraph.</source>
        <translation>Le liquide sous-refroidi augmente la puissance frigorifique massique des évaporateurs, tandis que la vapeur injectée n&apos;est comprimée qu&apos;à partir de la pression intermédiaire. La puissance absorbée et la température de refoulement baissent, et le système reste efficace aux températures ambiantes élevées sans groupe de compresseurs parallèles séparé.</translation>
    </message>
    <message>
        <source>Short description of the Tavrin QVI Flashtank system configuration, 1st paragraph.</source>
        <translation>Dans cette configuration, la vanne haute pression détend le fluide sortant du refroidisseur de gaz dans une bouteille à pression intermédiaire. Le gaz flash séparé dans la bouteille n&apos;est pas laminé jusqu&apos;à la pression d&apos;aspiration, mais injecté dans l&apos;orifice intermédiaire des compresseurs scroll MT à injection de vapeur (QVI).</translation>
    </message>
    <message>
        <source>Short description of the Tavrin QVI Flashtank system configuration, 2nd paragraph.</source>
        <translation>Le liquide saturé de la bouteille alimente les évaporateurs MT et BT. Comme dans un système bi-étagé à bouteille intermédiaire ouverte, le gaz flash n&apos;est comprimé qu&apos;à partir de la pression intermédiaire, ce qui améliore le COP aux températures ambiantes élevées ; la pression de la bouteille découle de la pression d&apos;injection des compresseurs.</translation>
    </message>
    <message>
        <source>Slightly longer description of the Condensing Unit system configuration, which should have space for about 1500 characters needed in some languages, 1st paragraph.</source>
        <translation>La configuration à groupes de condensation associe des groupes de condensation compacts au CO2, chacun avec ses propres compresseurs, son refroidisseur de gaz et sa régulation haute pression, pour les petits commerces, les magasins de proximité et les installations décentralisées. Les groupes MT alimentent directement les évaporateurs moyenne température et reprennent, comme dans un booster, le refoulement des groupes BT qui desservent les évaporateurs basse température. Les groupes MT utilisent des compresseurs scroll à injection de vapeur (QVI) et une bouteille à pression intermédiaire, de sorte que le gaz flash n&apos;est comprimé qu&apos;à partir de la pression intermédiaire.</translation>
    </message>
    <message>
        <source>Slightly longer description of the Condensing Unit system configuration, which should have space for about 1500 characters needed in some languages, 2nd paragraph.</source>
        <translation>Le nombre et la taille des groupes sont choisis pour que leur puissance totale couvre la charge de dimensionnement avec des groupes à vitesse variable et à vitesse fixe ; le programme indique la puissance pondérée, minimale et maximale ainsi que les groupes choisis. La charge partielle est couverte par la plage de vitesse des compresseurs à variateur ; en dessous, les groupes fonctionnent en marche/arrêt, ce que le calcul saisonnier prend en compte par un coefficient de dégradation.</translation>
    </message>
    <message>
        <source>invalid ID, not used.</source>
        <translation>identifiant non valide, inutilisé.</translation>
    </message>
    <message>
        <source>basic cycle</source>
        <translation>cycle de base</translation>
    </message>
    <message>
        <source>hot gas bypass</source>
        <translation>bypass de gaz chauds</translation>
    </message>
    <message>
        <source>heat reclaim</source>
        <translation>récupération de chaleur</translation>
    </message>
    <message>
        <source>liquid injection</source>
        <translation>injection de liquide</translation>
    </message>
    <message>
        <source>LT desuperheater</source>
        <translation>Désurchauffeur BT</translation>
    </message>
    <message>
        <source>LT suction internal heat exchanger</source>
        <translation>Échangeur interne aspiration BT</translation>
    </message>
    <message>
        <source>LT suction line completion</source>
        <translation>Achèvement conduite d&apos;aspiration BT</translation>
    </message>
    <message>
        <source>inverter for PC1</source>
        <translation>variateur de fréquence pour PC1</translation>
    </message>
    <message>
        <source>inverter for MT1</source>
        <translation>variateur de fréquence pour MT1</translation>
    </message>
    <message>
        <source>inverter for LT1</source>
        <translation>variateur de fréquence pour LT1</translation>
    </message>
    <message>
        <source>scroll compressor AC1</source>
        <translation>compresseur scroll AC1</translation>
    </message>
    <message>
        <source>scroll compressor AC2</source>
        <translation>compresseur scroll AC2</translation>
    </message>
    <message>
        <source>reciprocating compressor AC1</source>
        <translation>compresseur à pistons AC1</translation>
    </message>
    <message>
        <source>reciprocating compressor AC2</source>
        <translation>compresseur à pistons AC2</translation>
    </message>
    <message>
        <source>scroll compressor PC1</source>
        <translation>compresseur scroll PC1</translation>
    </message>
    <message>
        <source>scroll compressor PC2</source>
        <translation>compresseur scroll PC2</translation>
    </message>
    <message>
        <source>reciprocating compressor PC1</source>
        <translation>compresseur à pistons PC1</translation>
    </message>
    <message>
        <source>reciprocating compressor PC2</source>
        <translation>compresseur à pistons PC2</translation>
    </message>
    <message>
        <source>scroll compressor MT1</source>
        <translation>compresseur scroll MT1</translation>
    </message>
    <message>
        <source>scroll compressor MT2</source>
        <translation>compresseur scroll MT2</translation>
    </message>
    <message>
        <source>scroll compressor MT3</source>
        <translation>compresseur scroll MT3</translation>
    </message>
    <message>
        <source>scroll compressor MT4</source>
        <translation>compresseur scroll MT4</translation>
    </message>
    <message>
        <source>scroll compressor MT5</source>
        <translation>compresseur scroll MT5</translation>
    </message>
    <message>
        <source>scroll compressor MT6</source>
        <translation>compresseur scroll MT6</translation>
    </message>
    <message>
        <source>QVI scroll compressor MT1</source>
        <translation>compresseur scroll QVI MT1</translation>
    </message>
    <message>
        <source>QVI scroll compressor MT2</source>
        <translation>compresseur scroll QVI MT2</translation>
    </message>
    <message>
        <source>QVI scroll compressor MT3</source>
        <translation>compresseur scroll QVI MT3</translation>
    </message>
    <message>
        <source>QVI scroll compressor MT4</source>
        <translation>compresseur scroll QVI MT4</translation>
    </message>
    <message>
        <source>QVI scroll compressor MT5</source>
        <translation>compresseur scroll QVI MT5</translation>
    </message>
    <message>
        <source>QVI scroll compressor MT6</source>
        <translation>compresseur scroll QVI MT6</translation>
    </message>
    <message>
        <source>reciprocating compressor MT1</source>
        <translation>compresseur à pistons MT1</translation>
    </message>
    <message>
        <source>reciprocating compressor MT2</source>
        <translation>compresseur à pistons MT2</translation>
    </message>
    <message>
        <source>reciprocating compressor MT3</source>
        <translation>compresseur à pistons MT3</translation>
    </message>
    <message>
        <source>reciprocating compressor MT4</source>
        <translation>compresseur à pistons MT4</translation>
    </message>
    <message>
        <source>reciprocating compressor MT5</source>
        <translation>compresseur à pistons MT5</translation>
    </message>
    <message>
        <source>reciprocating compressor MT6</source>
        <translation>compresseur à pistons MT6</translation>
    </message>
    <message>
        <source>scroll compressor LT1</source>
        <translation>compresseur scroll LT1</translation>
    </message>
    <message>
        <source>scroll compressor LT2</source>
        <translation>compresseur scroll LT2</translation>
    </message>
    <message>
        <source>scroll compressor LT3</source>
        <translation>compresseur scroll LT3</translation>
    </message>
    <message>
        <source>scroll compressor LT4</source>
        <translation>compresseur scroll LT4</translation>
    </message>
    <message>
        <source>scroll compressor LT5</source>
        <translation>compresseur scroll LT5</translation>
    </message>
    <message>
        <source>reciprocating compressor LT1</source>
        <translation>compresseur à pistons LT1</translation>
    </message>
    <message>
        <source>reciprocating compressor LT2</source>
        <translation>compresseur à pistons LT2</translation>
    </message>
    <message>
        <source>reciprocating compressor LT3</source>
        <translation>compresseur à pistons LT3</translation>
    </message>
    <message>
        <source>reciprocating compressor LT4</source>
        <translation>compresseur à pistons LT4</translation>
    </message>
    <message>
        <source>reciprocating compressor LT5</source>
        <translation>compresseur à pistons LT5</translation>
    </message>
    <message>
        <source>air conditioning load</source>
        <translation>charge de climatisation</translation>
    </message>
    <message>
        <source>economizer heat exchanger</source>
        <translation>échangeur économiseur</translation>
    </message>
    <message>
        <source>QVI cycle with flash tank</source>
        <translation>Cycle QVI avec bouteille</translation>
    </message>
    <message>
        <source>Short description</source>
        <translation>Description courte</translation>
    </message>
    <message>
        <source>The hot compressor discharge gas passes through a heat exchanger before entering the gas cooler.</source>
        <translation>Les gaz chauds de refoulement traversent un échangeur de chaleur avant d&apos;entrer dans le refroidisseur de gaz.</translation>
    </message>
    <message>
        <source>The MT suction temperature is reduced by adding liquid refrigerant to the LT discharge.</source>
        <translation>La température d&apos;aspiration MT est abaissée par injection de liquide dans le refoulement BT.</translation>
    </message>
    <message>
        <source>The LT discharge passes through a heat exchanger before reaching the MT suction line.</source>
        <translation>Le refoulement BT traverse un échangeur de chaleur avant d&apos;atteindre la conduite d&apos;aspiration MT.</translation>
    </message>
    <message>
        <source>The LT suction line exchanges heat with the refrigerant going to the LT expansion valve.</source>
        <translation>La conduite d&apos;aspiration BT échange de la chaleur avec le fluide allant au détendeur BT.</translation>
    </message>
    <message>
        <source>An air conditioning heat exchanger is present in the system.</source>
        <translation>Le système comporte un échangeur de chaleur de climatisation.</translation>
    </message>
    <message>
        <source>An economizer heat exchanger is mounted after the gas cooler.</source>
        <translation>Un échangeur économiseur est monté après le refroidisseur de gaz.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
    <message>
        <source>A refrigerant property error occurred.</source>
        <translation>Une erreur de calcul des propriétés du fluide frigorigène s&apos;est produite.</translation>
    </message>
    <message>
        <source>The calculation project could not be found.</source>
        <translation>Le projet de calcul est introuvable.</translation>
    </message>
    <message>
        <source>The calculation element could not be found.</source>
        <translation>L&apos;élément de calcul est introuvable.</translation>
    </message>
    <message>
        <source>The calculation element limit has been reached.</source>
        <translation>Le nombre maximal d&apos;éléments de calcul est atteint.</translation>
    </message>
    <message>
        <source>Invalid stage settings.</source>
        <translation>Réglages d&apos;étage non valides.</translation>
    </message>
    <message>
        <source>Too low gas cooler capacity or condenser capacity.</source>
        <translation>Puissance du refroidisseur de gaz ou du condenseur trop faible.</translation>
    </message>
    <message>
        <source>One of the calculation stages is empty.</source>
        <translation>L&apos;un des étages de calcul est vide.</translation>
    </message>
    <message>
        <source>Invalid system type encountered.</source>
        <translation>Type de système non valide.</translation>
    </message>
    <message>
        <source>Pressure levels in system incorrect.</source>
        <translation>Niveaux de pression du système incorrects.</translation>
    </message>
    <message>
        <source>Conditions out of range for one or more compressors.</source>
        <translation>Conditions hors plage pour un ou plusieurs compresseurs.</translation>
    </message>
    <message>
        <source>Unknown error code received.</source>
        <translation>Code d&apos;erreur inconnu reçu.</translation>
    </message>
    <message>
        <source>Error in communicating with component data library.</source>
        <translation>Erreur de communication avec la bibliothèque de données des composants.</translation>
    </message>
    <message>
        <source>Too low compressor capacity detected.</source>
        <translation>Puissance des compresseurs trop faible.</translation>
    </message>
    <message>
        <source>Could not find the high-side operating temperature, please check condenser or flash tank settings.</source>
        <translation>Température de fonctionnement côté haute pression introuvable, veuillez vérifier les réglages du condenseur ou de la bouteille.</translation>
    </message>
    <message>
        <source>Could not find the low-side operating temperature, please check evaporator or flash tank settings.</source>
        <translation>Température de fonctionnement côté basse pression introuvable, veuillez vérifier les réglages de l&apos;évaporateur ou de la bouteille.</translation>
    </message>
    <message>
        <source>Flashing conditions occurred in one of the liquid lines, please check subcooling settings.</source>
        <translation>Formation de gaz flash dans une conduite liquide, veuillez vérifier les réglages de sous-refroidissement.</translation>
    </message>
    <message>
        <source>Too low superheat. Calculation done with artificial internal heat exchanger, please check your operating conditions.</source>
        <translation>Surchauffe trop faible. Calcul effectué avec un échangeur interne fictif, veuillez vérifier les conditions de fonctionnement.</translation>
    </message>
    <message>
        <source>Operating conditions do not match compressor envelopes, please check your settings.</source>
        <translation>Les conditions de fonctionnement sont hors des enveloppes des compresseurs, veuillez vérifier vos réglages.</translation>
    </message>
    <message>
        <source>Operating conditions with too low superheat detected, please check your superheat settings.</source>
        <translation>Conditions de fonctionnement avec surchauffe trop faible détectées, veuillez vérifier les réglages de surchauffe.</translation>
    </message>
    <message>
        <source>Compressor pack cycling on-off. Performance penalty will be applied in seasonal calculation.</source>
        <translation>La centrale fonctionne en marche/arrêt. Une pénalité de performance est appliquée dans le calcul saisonnier.</translation>
    </message>
    <message>
        <source>Injection pressure limited. Bypass valve opened, or economizer pinch temperature decreased.</source>
        <translation>Pression d&apos;injection limitée. Vanne de bypass ouverte ou pincement de l&apos;économiseur réduit.</translation>
    </message>
    <message>
        <source>As Medium Temperature pack cycles on off, results are estimated from nearest capacity step, and may be inaccurate.</source>
        <translation>La centrale MT fonctionnant en marche/arrêt, les résultats sont estimés à partir du palier de puissance le plus proche et peuvent être imprécis.</translation>
    </message>
    <message>
        <source>Flash tank pressure changed. Please check evaporator or flash tank settings.</source>
        <translation>La pression de la bouteille a été modifiée. Veuillez vérifier les réglages de l&apos;évaporateur ou de la bouteille.</translation>
    </message>
    <message>
        <source>Discharge temperature of one or more compressors higher than requested limit. Please check your operating conditions.</source>
        <translation>La température de refoulement d&apos;un ou plusieurs compresseurs dépasse la limite demandée. Veuillez vérifier les conditions de fonctionnement.</translation>
    </message>
    <message>
        <source>Compressor speed changed. Please check requested compressor speed and your operating conditions.</source>
        <translation>La vitesse du compresseur a été modifiée. Veuillez vérifier la vitesse demandée et les conditions de fonctionnement.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>n. d.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Element is disabled due to the selected cycle layout.</source>
        <translation>L&apos;élément est désactivé en raison du cycle choisi.</translation>
    </message>
    <message>
        <source>Element is disabled due to the selected control strategy.</source>
        <translation>L&apos;élément est désactivé en raison de la stratégie de régulation choisie.</translation>
    </message>
    <message>
        <source>unknown calculation type</source>
        <translation>type de calcul inconnu</translation>
    </message>
    <message>
        <source>No description available.</source>
        <translation>Aucune description disponible.</translation>
    </message>
    <message>
        <source>Unknown cycle solver warning: %1.</source>
        <translation>Avertissement inconnu du solveur de cycle : %1.</translation>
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
        <translation>Type de cycle inconnu</translation>
    </message>
    <message>
        <source>SI units</source>
        <translation>Unités SI</translation>
    </message>
    <message>
        <source>Metric units</source>
        <translation>Unités métriques</translation>
    </message>
    <message>
        <source>Imperial units</source>
        <translation>Unités impériales</translation>
    </message>
    <message>
        <source>Unknown unit system</source>
        <translation>Système d&apos;unités inconnu</translation>
    </message>
</context>
<context>
    <name>QUnitSystem</name>
    <message>
        <source>none</source>
        <comment>Label for quantity NONE</comment>
        <translation>sans</translation>
    </message>
    <message>
        <source>vapour quality</source>
        <comment>Label for quantity VAPOUR_QUALITY</comment>
        <translation>titre en vapeur</translation>
    </message>
    <message>
        <source>temperature difference</source>
        <comment>Label for quantity TEMPERATURE_DIFFERENCE</comment>
        <translation>différence de température</translation>
    </message>
    <message>
        <source>temperature</source>
        <comment>Label for quantity TEMPERATURE</comment>
        <translation>température</translation>
    </message>
    <message>
        <source>pressure difference</source>
        <comment>Label for quantity PRESSURE_DIFFERENCE</comment>
        <translation>différence de pression</translation>
    </message>
    <message>
        <source>pressure</source>
        <comment>Label for quantity PRESSURE</comment>
        <translation>pression</translation>
    </message>
    <message>
        <source>thermal power</source>
        <comment>Label for quantity THERMAL_POWER</comment>
        <translation>puissance thermique</translation>
    </message>
    <message>
        <source>thermal energy</source>
        <comment>Label for quantity THERMAL_ENERGY</comment>
        <translation>énergie thermique</translation>
    </message>
    <message>
        <source>electrical power</source>
        <comment>Label for quantity ELECTRICAL_POWER</comment>
        <translation>puissance électrique</translation>
    </message>
    <message>
        <source>electrical energy</source>
        <comment>Label for quantity ELECTRICAL_ENERGY</comment>
        <translation>énergie électrique</translation>
    </message>
    <message>
        <source>mass flow rate</source>
        <comment>Label for quantity MASS_FLOW_RATE</comment>
        <translation>débit massique</translation>
    </message>
    <message>
        <source>mass</source>
        <comment>Label for quantity MASS</comment>
        <translation>masse</translation>
    </message>
    <message>
        <source>volume flow rate</source>
        <comment>Label for quantity VOLUME_FLOW_RATE</comment>
        <translation>débit volumique</translation>
    </message>
    <message>
        <source>volume</source>
        <comment>Label for quantity VOLUME</comment>
        <translation>volume</translation>
    </message>
    <message>
        <source>acceleration</source>
        <comment>Label for quantity ACCELERATION</comment>
        <translation>accélération</translation>
    </message>
    <message>
        <source>velocity</source>
        <comment>Label for quantity VELOCITY</comment>
        <translation>vitesse</translation>
    </message>
    <message>
        <source>length</source>
        <comment>Label for quantity LENGTH</comment>
        <translation>longueur</translation>
    </message>
    <message>
        <source>area</source>
        <comment>Label for quantity AREA</comment>
        <translation>surface</translation>
    </message>
    <message>
        <source>rotational speed</source>
        <comment>Label for quantity ROTATIONAL_SPEED</comment>
        <translation>vitesse de rotation</translation>
    </message>
    <message>
        <source>rotations per minute</source>
        <comment>Label for quantity ROTATIONS_PER_MINUTE</comment>
        <translation>tours par minute</translation>
    </message>
    <message>
        <source>density</source>
        <comment>Label for quantity DENSITY</comment>
        <translation>masse volumique</translation>
    </message>
    <message>
        <source>specific volume</source>
        <comment>Label for quantity SPECIFIC_VOLUME</comment>
        <translation>volume massique</translation>
    </message>
    <message>
        <source>internal energy</source>
        <comment>Label for quantity INTERNAL_ENERGY</comment>
        <translation>énergie interne</translation>
    </message>
    <message>
        <source>specific internal energy</source>
        <comment>Label for quantity SPECIFIC_INTERNAL_ENERGY</comment>
        <translation>énergie interne massique</translation>
    </message>
    <message>
        <source>enthalpy</source>
        <comment>Label for quantity ENTHALPY</comment>
        <translation>enthalpie</translation>
    </message>
    <message>
        <source>specific enthalpy</source>
        <comment>Label for quantity SPECIFIC_ENTHALPY</comment>
        <translation>enthalpie massique</translation>
    </message>
    <message>
        <source>entropy</source>
        <comment>Label for quantity ENTROPY</comment>
        <translation>entropie</translation>
    </message>
    <message>
        <source>specific entropy</source>
        <comment>Label for quantity SPECIFIC_ENTROPY</comment>
        <translation>entropie massique</translation>
    </message>
    <message>
        <source>heat capacity</source>
        <comment>Label for quantity HEAT_CAPACITY</comment>
        <translation>capacité thermique</translation>
    </message>
    <message>
        <source>specific heat capacity</source>
        <comment>Label for quantity SPECIFIC_HEAT_CAPACITY</comment>
        <translation>capacité thermique massique</translation>
    </message>
    <message>
        <source>time</source>
        <comment>Label for quantity TIME_SECONDS</comment>
        <translation>durée</translation>
    </message>
    <message>
        <source>time</source>
        <comment>Label for quantity TIME_MINUTES</comment>
        <translation>durée</translation>
    </message>
    <message>
        <source>time</source>
        <comment>Label for quantity TIME_HOURS</comment>
        <translation>durée</translation>
    </message>
    <message>
        <source>unknown quantity</source>
        <comment>Label for quantity UNKNOWN_QUANTITY</comment>
        <translation>grandeur inconnue</translation>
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
        <translation>n. d.</translation>
    </message>
    <message>
        <source>US gpm</source>
        <comment>Unit of the flow coefficient Cv</comment>
        <translation>gpm US</translation>
    </message>
</context>
<context>
    <name>ResultPlausibility</name>
    <message>
        <source>The %1 refrigeration capacity is negative, no plant can run at these conditions, please check the loads and temperatures</source>
        <translation>La puissance frigorifique %1 est négative, aucune installation ne peut fonctionner ainsi, veuillez vérifier les charges et les températures</translation>
    </message>
    <message>
        <source>The %1 evaporator mass flow is negative, no plant can run at these conditions, please check the loads and temperatures</source>
        <translation>Le débit massique de l&apos;évaporateur %1 est négatif, aucune installation ne peut fonctionner ainsi, veuillez vérifier les charges et les températures</translation>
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
        <translation>Version différente détectée</translation>
    </message>
    <message>
        <source>The loaded file %1 has been saved with a different version of the software. You are running %2 and the file was saved with %3. Please review the settings manually and contact the author of the file if you are in doubt about its integrity. You have three options:
 - OK to continue loading the file
 - Discard to load the defaults for this version
 - Cancel to keep your current settings</source>
        <comment>Message when loading a file that was saved with a different software version.</comment>
        <translation>Le fichier chargé %1 a été enregistré avec une autre version du logiciel. Vous utilisez %2 et le fichier a été enregistré avec %3. Veuillez vérifier les réglages manuellement et contacter l&apos;auteur du fichier en cas de doute sur son intégrité. Vous avez trois possibilités :
 - OK pour poursuivre le chargement du fichier
 - Ignorer pour charger les valeurs par défaut de cette version
 - Annuler pour conserver vos réglages actuels</translation>
    </message>
</context>
<context>
    <name>WelcomeWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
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
        <translation>Bienvenue dans Vantor Glacimo</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Loading %1</source>
        <translation>Chargement de %1</translation>
    </message>
</context>
</TS>
