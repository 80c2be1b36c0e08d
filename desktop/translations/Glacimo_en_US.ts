<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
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
        <translation>COP LT Stage</translation>
    </message>
    <message>
        <source>COP MT Stage</source>
        <translation>COP MT Stage</translation>
    </message>
    <message>
        <source>COP AC Stage</source>
        <translation>COP AC Stage</translation>
    </message>
    <message>
        <source>Total COP</source>
        <translation>Total COP</translation>
    </message>
    <message>
        <source>day</source>
        <translation>day</translation>
    </message>
    <message>
        <source>night</source>
        <translation>night</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Design Condition</source>
        <translation>Design Condition</translation>
    </message>
</context>
<context>
    <name>CompressorTableWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>No compressors available, please select a family.</source>
        <translation>No compressors available, please select a family.</translation>
    </message>
    <message>
        <source>Selected units: %L1 of %L3 variable speed, %L2 fixed speed, total %L4 of %L5</source>
        <translation>Selected units: %L1 of %L3 variable speed, %L2 fixed speed, total %L4 of %L5</translation>
    </message>
    <message>
        <source>No compressors selected.</source>
        <translation>No compressors selected.</translation>
    </message>
    <message>
        <source>estimated demand %L1</source>
        <translation>estimated demand %L1</translation>
    </message>
    <message>
        <source>rated displacement %L1</source>
        <translation>rated displacement %L1</translation>
    </message>
    <message>
        <source>actual volume flow %L1</source>
        <translation>actual volume flow %L1</translation>
    </message>
    <message>
        <source>maximum volume flow %L1</source>
        <translation>maximum volume flow %L1</translation>
    </message>
    <message>
        <source>rated capacity %L1</source>
        <translation>rated capacity %L1</translation>
    </message>
    <message>
        <source>delivered capacity %L1</source>
        <translation>delivered capacity %L1</translation>
    </message>
    <message>
        <source>available capacity %L1</source>
        <translation>available capacity %L1</translation>
    </message>
    <message>
        <source>Error: No capacity delivered, but a demand estimate exists.</source>
        <translation>Error: No capacity delivered, but a demand estimate exists.</translation>
    </message>
    <message>
        <source>Warning: The pack is running, but no load estimate is available.</source>
        <translation>Warning: The pack is running, but no load estimate is available.</translation>
    </message>
    <message>
        <source>Error: Could not determine load ratio.</source>
        <translation>Error: Could not determine load ratio.</translation>
    </message>
    <message>
        <source>Error: Capacity deficit detected, the system can only deliver %L1 of the specified load.</source>
        <translation>Error: Capacity deficit detected, the system can only deliver %L1 of the specified load.</translation>
    </message>
    <message>
        <source>Warning: Capacity deficit detected, the system can only deliver %L1 of the specified load.</source>
        <translation>Warning: Capacity deficit detected, the system can only deliver %L1 of the specified load.</translation>
    </message>
    <message>
        <source>Error: Capacity surplus detected, the system can deliver %L1 of the specified load.</source>
        <translation>Error: Capacity surplus detected, the system can deliver %L1 of the specified load.</translation>
    </message>
    <message>
        <source>Warning: Capacity surplus detected, the system can deliver %L1 of the specified load.</source>
        <translation>Warning: Capacity surplus detected, the system can deliver %L1 of the specified load.</translation>
    </message>
    <message>
        <source>Duplicate entry: The name &quot;%1&quot; (%L2) already exists.</source>
        <translation>Duplicate entry: The name &quot;%1&quot; (%L2) already exists.</translation>
    </message>
    <message>
        <source>Updating compressor capacities ...</source>
        <translation>Updating compressor capacities ...</translation>
    </message>
    <message>
        <source>Updating compressor envelopes ...</source>
        <translation>Updating compressor envelopes ...</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <source>Contact and Support</source>
        <translation>Contact and Support</translation>
    </message>
    <message>
        <source>Vantor Logo</source>
        <translation>Vantor Logo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Vantor Europe GmbH&lt;br/&gt;Kältering 12&lt;br/&gt;20457 Hamburg&lt;br/&gt;Germany&lt;/p&gt;&lt;p&gt;Telephone: +49 40 5555 0100&lt;br/&gt;Fax: +49 40 5555 0199&lt;br/&gt;Email: &lt;a href=&quot;mailto:support@vantor.example&quot;&gt;support@vantor.example&lt;/a&gt;&lt;br/&gt;Web: &lt;a href=&quot;https://www.vantor.example&quot;&gt;www.vantor.example&lt;/a&gt;&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Vantor Europe GmbH&lt;br/&gt;Kältering 12&lt;br/&gt;20457 Hamburg&lt;br/&gt;Germany&lt;/p&gt;&lt;p&gt;Telephone: +49 40 5555 0100&lt;br/&gt;Fax: +49 40 5555 0199&lt;br/&gt;Email: &lt;a href=&quot;mailto:support@vantor.example&quot;&gt;support@vantor.example&lt;/a&gt;&lt;br/&gt;Web: &lt;a href=&quot;https://www.vantor.example&quot;&gt;www.vantor.example&lt;/a&gt;&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Third Party Libraries, Components and Resources</source>
        <translation>Third Party Libraries, Components and Resources</translation>
    </message>
    <message>
        <source>Used Software</source>
        <translation>Used Software</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;p class=&quot;headline_2&quot;&gt;Icons and Images&lt;/p&gt;&lt;p&gt;FatCow Web Hosting icons 3.9.2, licensed under the Creative Commons Attribution 3.0 licence (&lt;a href=&quot;https://www.fatcow.com/free-icons&quot;&gt;www.fatcow.com/free-icons&lt;/a&gt;).&lt;br/&gt;Tango desktop project icons 0.8.90, released into the public domain (&lt;a href=&quot;http://tango.freedesktop.org&quot;&gt;tango.freedesktop.org&lt;/a&gt;).&lt;/p&gt;&lt;p class=&quot;headline_2&quot;&gt;Third Party Software&lt;/p&gt;&lt;p&gt;The Qt framework, version %1, under the GNU Lesser General Public License version 3 (&lt;a href=&quot;https://www.qt.io&quot;&gt;www.qt.io&lt;/a&gt;).&lt;br/&gt;Qwt, the Qt widgets for technical applications, version %2, under the Qwt License Version 1.0 (&lt;a href=&quot;https://qwt.sourceforge.io&quot;&gt;qwt.sourceforge.io&lt;/a&gt;).&lt;br/&gt;LibTomCrypt, public domain (&lt;a href=&quot;https://www.libtom.net&quot;&gt;www.libtom.net&lt;/a&gt;).&lt;br/&gt;RapidJSON, MIT licence (&lt;a href=&quot;https://rapidjson.org&quot;&gt;rapidjson.org&lt;/a&gt;).&lt;br/&gt;Eigen, Mozilla Public License 2.0 (&lt;a href=&quot;https://eigen.tuxfamily.org&quot;&gt;eigen.tuxfamily.org&lt;/a&gt;).&lt;br/&gt;cereal, BSD licence (&lt;a href=&quot;https://uscilab.github.io/cereal&quot;&gt;uscilab.github.io/cereal&lt;/a&gt;).&lt;br/&gt;spdlog, MIT licence (&lt;a href=&quot;https://github.com/gabime/spdlog&quot;&gt;github.com/gabime/spdlog&lt;/a&gt;).&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p class=&quot;headline_2&quot;&gt;Icons and Images&lt;/p&gt;&lt;p&gt;FatCow Web Hosting icons 3.9.2, licensed under the Creative Commons Attribution 3.0 licence (&lt;a href=&quot;https://www.fatcow.com/free-icons&quot;&gt;www.fatcow.com/free-icons&lt;/a&gt;).&lt;br/&gt;Tango desktop project icons 0.8.90, released into the public domain (&lt;a href=&quot;http://tango.freedesktop.org&quot;&gt;tango.freedesktop.org&lt;/a&gt;).&lt;/p&gt;&lt;p class=&quot;headline_2&quot;&gt;Third Party Software&lt;/p&gt;&lt;p&gt;The Qt framework, version %1, under the GNU Lesser General Public License version 3 (&lt;a href=&quot;https://www.qt.io&quot;&gt;www.qt.io&lt;/a&gt;).&lt;br/&gt;Qwt, the Qt widgets for technical applications, version %2, under the Qwt License Version 1.0 (&lt;a href=&quot;https://qwt.sourceforge.io&quot;&gt;qwt.sourceforge.io&lt;/a&gt;).&lt;br/&gt;LibTomCrypt, public domain (&lt;a href=&quot;https://www.libtom.net&quot;&gt;www.libtom.net&lt;/a&gt;).&lt;br/&gt;RapidJSON, MIT licence (&lt;a href=&quot;https://rapidjson.org&quot;&gt;rapidjson.org&lt;/a&gt;).&lt;br/&gt;Eigen, Mozilla Public License 2.0 (&lt;a href=&quot;https://eigen.tuxfamily.org&quot;&gt;eigen.tuxfamily.org&lt;/a&gt;).&lt;br/&gt;cereal, BSD licence (&lt;a href=&quot;https://uscilab.github.io/cereal&quot;&gt;uscilab.github.io/cereal&lt;/a&gt;).&lt;br/&gt;spdlog, MIT licence (&lt;a href=&quot;https://github.com/gabime/spdlog&quot;&gt;github.com/gabime/spdlog&lt;/a&gt;).&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;p&gt;This program uses the Qt 5 framework version %1 under the GNU Lesser General Public License version 3 (LGPL3), shown below. The Qt libraries in the application folder can be replaced by other builds of the same version to change them. The source code of Qt is available from &lt;a href=&quot;https://download.qt.io/archive/qt/&quot;&gt;download.qt.io&lt;/a&gt; and from &lt;a href=&quot;https://www.qt.io/contact-us&quot;&gt;The Qt Company&lt;/a&gt; on request.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;This program uses the Qt 5 framework version %1 under the GNU Lesser General Public License version 3 (LGPL3), shown below. The Qt libraries in the application folder can be replaced by other builds of the same version to change them. The source code of Qt is available from &lt;a href=&quot;https://download.qt.io/archive/qt/&quot;&gt;download.qt.io&lt;/a&gt; and from &lt;a href=&quot;https://www.qt.io/contact-us&quot;&gt;The Qt Company&lt;/a&gt; on request.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>About the Glacimo</source>
        <translation>About the Glacimo</translation>
    </message>
</context>
<context>
    <name>DialogProjectInformation</name>
    <message>
        <source>Project Information</source>
        <translation>Project Information</translation>
    </message>
    <message>
        <source>Project name:</source>
        <translation>Project name:</translation>
    </message>
    <message>
        <source>Add your project name here</source>
        <translation>Add your project name here</translation>
    </message>
    <message>
        <source>Project customer:</source>
        <translation>Project customer:</translation>
    </message>
    <message>
        <source>Add your customer&apos;s name here</source>
        <translation>Add your customer&apos;s name here</translation>
    </message>
    <message>
        <source>Customer details:</source>
        <translation>Customer details:</translation>
    </message>
    <message>
        <source>This text can be used to describe the project or the customer. Use it to provide contact details or to add notes.</source>
        <translation>This text can be used to describe the project or the customer. Use it to provide contact details or to add notes.</translation>
    </message>
    <message>
        <source>Project Information Dialog</source>
        <translation>Project Information Dialog</translation>
    </message>
</context>
<context>
    <name>DialogUserInformation</name>
    <message>
        <source>User Information</source>
        <translation>User Information</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Enter your name here</source>
        <translation>Enter your name here</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Enter your company name here</source>
        <translation>Enter your company name here</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Telephone:</translation>
    </message>
    <message>
        <source>Enter your telephone number here</source>
        <translation>Enter your telephone number here</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>Enter your email address here</source>
        <translation>Enter your email address here</translation>
    </message>
    <message>
        <source>Contact:</source>
        <translation>Contact:</translation>
    </message>
    <message>
        <source>This text can be used to provide contact details.</source>
        <translation>This text can be used to provide contact details.</translation>
    </message>
    <message>
        <source>User Information Dialog</source>
        <translation>User Information Dialog</translation>
    </message>
</context>
<context>
    <name>FieldNames</name>
    <message>
        <source>Compressors of the %1</source>
        <translation>Compressors of the %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Additional Heat Exchangers</source>
        <translation>Additional Heat Exchangers</translation>
    </message>
    <message>
        <source>Heat reclaim refrigerant outlet T</source>
        <translation>Heat reclaim refrigerant outlet T</translation>
    </message>
    <message>
        <source>&lt;html&gt;Economizer liquid outlet &amp;Delta;T&lt;/html&gt;</source>
        <translation>&lt;html&gt;Economizer liquid outlet &amp;Delta;T&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Economizer superheat</source>
        <translation>Economizer superheat</translation>
    </message>
    <message>
        <source>LT suction subcooler superheat ΔT</source>
        <translation>LT suction subcooler superheat ΔT</translation>
    </message>
    <message>
        <source>&lt;html&gt;LT desuperheater &amp;Delta;T&lt;/html&gt;</source>
        <translation>&lt;html&gt;LT desuperheater &amp;Delta;T&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Control strategy</source>
        <translation>Control strategy</translation>
    </message>
    <message>
        <source>Traditional optimum COP</source>
        <translation>Traditional optimum COP</translation>
    </message>
    <message>
        <source>Optimum COP with Tavrin</source>
        <translation>Optimum COP with Tavrin</translation>
    </message>
    <message>
        <source>Manual high pressure</source>
        <translation>Manual high pressure</translation>
    </message>
    <message>
        <source>Maximum capacity at </source>
        <translation>Maximum capacity at </translation>
    </message>
    <message>
        <source>Control parameters</source>
        <translation>Control parameters</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ΔT gas cooler outlet to ambient, transcritical&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ΔT gas cooler outlet to ambient, transcritical&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Transcritical control temperature limit</source>
        <translation>Transcritical control temperature limit</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ΔT gas cooler outlet to ambient, subcritical&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ΔT gas cooler outlet to ambient, subcritical&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Subcritical control upper temperature limit</source>
        <translation>Subcritical control upper temperature limit</translation>
    </message>
    <message>
        <source>Subcritical control lower temperature limit</source>
        <translation>Subcritical control lower temperature limit</translation>
    </message>
    <message>
        <source>Subcooling for subcritical operation</source>
        <translation>Subcooling for subcritical operation</translation>
    </message>
    <message>
        <source>Max. compressor discharge temperature</source>
        <translation>Max. compressor discharge temperature</translation>
    </message>
    <message>
        <source>Maximum Allowable Pressure Ps</source>
        <translation>Maximum Allowable Pressure Ps</translation>
    </message>
    <message>
        <source>Max. gas cooler pressure</source>
        <translation>Max. gas cooler pressure</translation>
    </message>
    <message>
        <source>Safety margin gas cooler</source>
        <translation>Safety margin gas cooler</translation>
    </message>
    <message>
        <source>Max. flashtank pressure</source>
        <translation>Max. flashtank pressure</translation>
    </message>
    <message>
        <source>Safety margin flashtank</source>
        <translation>Safety margin flashtank</translation>
    </message>
    <message>
        <source>Max. MT suction pressure</source>
        <translation>Max. MT suction pressure</translation>
    </message>
    <message>
        <source>Max. LT suction pressure</source>
        <translation>Max. LT suction pressure</translation>
    </message>
    <message>
        <source>Low Temperature Settings (LT)</source>
        <translation>Low Temperature Settings (LT)</translation>
    </message>
    <message>
        <source>LT compressor family</source>
        <translation>LT compressor family</translation>
    </message>
    <message>
        <source>LT cooling capacity</source>
        <translation>LT cooling capacity</translation>
    </message>
    <message>
        <source>LT evaporator temperature</source>
        <translation>LT evaporator temperature</translation>
    </message>
    <message>
        <source>LT evaporator superheat</source>
        <translation>LT evaporator superheat</translation>
    </message>
    <message>
        <source>LT suction line superheat</source>
        <translation>LT suction line superheat</translation>
    </message>
    <message>
        <source>Medium Temperature Settings (MT)</source>
        <translation>Medium Temperature Settings (MT)</translation>
    </message>
    <message>
        <source>MT compressor family</source>
        <translation>MT compressor family</translation>
    </message>
    <message>
        <source>MT cooling capacity</source>
        <translation>MT cooling capacity</translation>
    </message>
    <message>
        <source>MT evaporator temperature</source>
        <translation>MT evaporator temperature</translation>
    </message>
    <message>
        <source>MT evaporator superheat</source>
        <translation>MT evaporator superheat</translation>
    </message>
    <message>
        <source>MT suction line superheat</source>
        <translation>MT suction line superheat</translation>
    </message>
    <message>
        <source>Special Conditions</source>
        <translation>Special Conditions</translation>
    </message>
    <message>
        <source>Compressor Speed LT</source>
        <translation>Compressor Speed LT</translation>
    </message>
    <message>
        <source>Compressor Speed MT</source>
        <translation>Compressor Speed MT</translation>
    </message>
    <message>
        <source>Fixed-speed MT compressor on</source>
        <translation>Fixed-speed MT compressor on</translation>
    </message>
    <message>
        <source>Air Conditioning Settings (AC)</source>
        <translation>Air Conditioning Settings (AC)</translation>
    </message>
    <message>
        <source>AC compressor family</source>
        <translation>AC compressor family</translation>
    </message>
    <message>
        <source>AC cooling capacity</source>
        <translation>AC cooling capacity</translation>
    </message>
    <message>
        <source>AC evaporator temperature</source>
        <translation>AC evaporator temperature</translation>
    </message>
    <message>
        <source>AC evaporator superheat</source>
        <translation>AC evaporator superheat</translation>
    </message>
    <message>
        <source>AC suction line superheat</source>
        <translation>AC suction line superheat</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Other Settings</translation>
    </message>
    <message>
        <source>Max. ambient temperature</source>
        <translation>Max. ambient temperature</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gas cooler outlet temperature&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gas cooler outlet temperature&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Flashtank pressure</source>
        <translation>Flashtank pressure</translation>
    </message>
    <message>
        <source>Flashtank temperature</source>
        <translation>Flashtank temperature</translation>
    </message>
    <message>
        <source>Evaporator capacity LT</source>
        <translation>Evaporator capacity LT</translation>
    </message>
    <message>
        <source>Evaporator capacity MT</source>
        <translation>Evaporator capacity MT</translation>
    </message>
    <message>
        <source>Power consumption LT</source>
        <translation>Power consumption LT</translation>
    </message>
    <message>
        <source>Power consumption MT</source>
        <translation>Power consumption MT</translation>
    </message>
    <message>
        <source>Fan power</source>
        <translation>Fan power</translation>
    </message>
    <message>
        <source>Power consumption total</source>
        <translation>Power consumption total</translation>
    </message>
    <message>
        <source>Inverter current LT</source>
        <translation>Inverter current LT</translation>
    </message>
    <message>
        <source>Inverter current MT</source>
        <translation>Inverter current MT</translation>
    </message>
    <message>
        <source>COP LT</source>
        <translation>COP LT</translation>
    </message>
    <message>
        <source>COP MT</source>
        <translation>COP MT</translation>
    </message>
    <message>
        <source>COP overall</source>
        <translation>COP overall</translation>
    </message>
    <message>
        <source>Mass flow LT evaporator</source>
        <translation>Mass flow LT evaporator</translation>
    </message>
    <message>
        <source>Mass flow MT evaporator</source>
        <translation>Mass flow MT evaporator</translation>
    </message>
    <message>
        <source>Compressor speed LT</source>
        <translation>Compressor speed LT</translation>
    </message>
    <message>
        <source>Compressor speed MT</source>
        <translation>Compressor speed MT</translation>
    </message>
    <message>
        <source>Liquid temperature</source>
        <translation>Liquid temperature</translation>
    </message>
    <message>
        <source>Liquid pressure</source>
        <translation>Liquid pressure</translation>
    </message>
    <message>
        <source>Gas cooler outlet temp.</source>
        <translation>Gas cooler outlet temp.</translation>
    </message>
    <message>
        <source>Discharge pressure MT</source>
        <translation>Discharge pressure MT</translation>
    </message>
    <message>
        <source>Compressor suction temp. MT</source>
        <translation>Compressor suction temp. MT</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>Fan speed</translation>
    </message>
    <message>
        <source>Unit Selection</source>
        <translation>Unit Selection</translation>
    </message>
    <message>
        <source>Fixed speed MT on</source>
        <translation>Fixed speed MT on</translation>
    </message>
    <message>
        <source>LT module</source>
        <translation>LT module</translation>
    </message>
    <message>
        <source>MT unit</source>
        <translation>MT unit</translation>
    </message>
    <message>
        <source>Minimum Capacity</source>
        <translation>Minimum Capacity</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Maximum Capacity</translation>
    </message>
    <message>
        <source>Heat reclaim capacity MT</source>
        <translation>Heat reclaim capacity MT</translation>
    </message>
    <message>
        <source>All available families</source>
        <translation>All available families</translation>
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
        <translation>Basic Inputs</translation>
    </message>
    <message>
        <source>Advanced Inputs</source>
        <translation>Advanced Inputs</translation>
    </message>
    <message>
        <source>Other Inputs</source>
        <translation>Other Inputs</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Compressor Selection</source>
        <translation>Compressor Selection</translation>
    </message>
    <message>
        <source>h-p Diagram</source>
        <translation>h-p Diagram</translation>
    </message>
    <message>
        <source>Seasonal Performance</source>
        <translation>Seasonal Performance</translation>
    </message>
    <message>
        <source>Preview Report</source>
        <translation>Preview Report</translation>
    </message>
    <message>
        <source>Export Preview</source>
        <translation>Export Preview</translation>
    </message>
    <message>
        <source>Saturation Table</source>
        <translation>Saturation Table</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Debug Log</source>
        <translation>Debug Log</translation>
    </message>
    <message>
        <source>File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>U&amp;nits</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>&amp;Actions</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>&amp;Cycles</translation>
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
        <translation>Close</translation>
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
        <translation>User Details</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Project Details</source>
        <translation>Project Details</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Design Calculation</source>
        <translation>Design Calculation</translation>
    </message>
    <message>
        <source>Calculate design conditions</source>
        <translation>Calculate design conditions</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Create Report</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>System Diagram</source>
        <translation>System Diagram</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <translation>Restore Default Settings</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Seasonal Efficiency</source>
        <translation>Seasonal Efficiency</translation>
    </message>
    <message>
        <source>Calculate seasonal efficiency based on climate data</source>
        <translation>Calculate seasonal efficiency based on climate data</translation>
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
        <translation>Print</translation>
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
        <translation>Selection Calculation</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Heat Exchanger Limits</source>
        <translation>Heat Exchanger Limits</translation>
    </message>
    <message>
        <source>Minimum heat reclaim</source>
        <translation>Minimum heat reclaim</translation>
    </message>
    <message>
        <source>Compressor Settings</source>
        <translation>Compressor Settings</translation>
    </message>
    <message>
        <source>Vapour quality estimate LT</source>
        <translation>Vapour quality estimate LT</translation>
    </message>
    <message>
        <source>Vapour quality estimate MT</source>
        <translation>Vapour quality estimate MT</translation>
    </message>
    <message>
        <source>Warning limit</source>
        <translation>Warning limit</translation>
    </message>
    <message>
        <source>Error limit</source>
        <translation>Error limit</translation>
    </message>
    <message>
        <source>Capacity deficit, undersized</source>
        <translation>Capacity deficit, undersized</translation>
    </message>
    <message>
        <source>Capacity surplus, oversized</source>
        <translation>Capacity surplus, oversized</translation>
    </message>
    <message>
        <source>LT day load variation</source>
        <translation>LT day load variation</translation>
    </message>
    <message>
        <source> %/K</source>
        <translation> %/K</translation>
    </message>
    <message>
        <source>MT day load variation</source>
        <translation>MT day load variation</translation>
    </message>
    <message>
        <source>AC day load variation</source>
        <translation>AC day load variation</translation>
    </message>
    <message>
        <source>Lower load variation limit</source>
        <translation>Lower load variation limit</translation>
    </message>
    <message>
        <source>Night load factor</source>
        <translation>Night load factor</translation>
    </message>
    <message>
        <source>ON/OFF degradation factor Cd</source>
        <translation>ON/OFF degradation factor Cd</translation>
    </message>
    <message>
        <source>Electricity price</source>
        <translation>Electricity price</translation>
    </message>
    <message>
        <source>Power generation CO2 emissions</source>
        <translation>Power generation CO2 emissions</translation>
    </message>
    <message>
        <source>System type description</source>
        <translation>System type description</translation>
    </message>
    <message>
        <source>System status</source>
        <translation>System status</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Save Project</translation>
    </message>
    <message>
        <source>Restore Settings</source>
        <translation>Restore Settings</translation>
    </message>
    <message>
        <source>Low Temperature Stage</source>
        <translation>Low Temperature Stage</translation>
    </message>
    <message>
        <source>Delivered capacity</source>
        <translation>Delivered capacity</translation>
    </message>
    <message>
        <source>Evaporator capacity</source>
        <translation>Evaporator capacity</translation>
    </message>
    <message>
        <source>Compressor volume flow rate</source>
        <translation>Compressor volume flow</translation>
    </message>
    <message>
        <source>Compressor mass flow rate</source>
        <translation>Compressor mass flow rate</translation>
    </message>
    <message>
        <source>Discharge line temperature</source>
        <translation>Discharge line temperature</translation>
    </message>
    <message>
        <source>Power consumption</source>
        <translation>Power consumption</translation>
    </message>
    <message>
        <source>Compressor load</source>
        <translation>Compressor load</translation>
    </message>
    <message>
        <source>Variable speed load</source>
        <translation>Variable speed load</translation>
    </message>
    <message>
        <source>Variable speed frequency</source>
        <translation>Variable speed frequency</translation>
    </message>
    <message>
        <source>Selected compressors</source>
        <translation>Selected compressors</translation>
    </message>
    <message>
        <source>Running time</source>
        <translation>Running time</translation>
    </message>
    <message>
        <source>Desuperheater capacity</source>
        <translation>Desuperheater capacity</translation>
    </message>
    <message>
        <source>Internal HX capacity</source>
        <translation>Internal HX capacity</translation>
    </message>
    <message>
        <source>Medium Temperature Stage</source>
        <translation>Medium Temperature Stage</translation>
    </message>
    <message>
        <source>Air Conditioning Stage</source>
        <translation>Air Conditioning Stage</translation>
    </message>
    <message>
        <source>High Temperature Stage</source>
        <translation>High Temperature Stage</translation>
    </message>
    <message>
        <source>Heat reclaim</source>
        <translation>Heat reclaim</translation>
    </message>
    <message>
        <source>Gas cooler capacity</source>
        <translation>Gas cooler capacity</translation>
    </message>
    <message>
        <source>Gas cooler inlet</source>
        <translation>Gas cooler inlet</translation>
    </message>
    <message>
        <source>High pressure level</source>
        <translation>High pressure level</translation>
    </message>
    <message>
        <source>Injection pressure</source>
        <translation>Injection pressure</translation>
    </message>
    <message>
        <source>Economizer capacity</source>
        <translation>Economizer capacity</translation>
    </message>
    <message>
        <source>Kv Values</source>
        <translation>Kv Values</translation>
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
        <translation>EEV Economizer</translation>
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
        <translation>COPs</translation>
    </message>
    <message>
        <source>LT Stage</source>
        <translation>LT Stage</translation>
    </message>
    <message>
        <source>MT Stage</source>
        <translation>MT Stage</translation>
    </message>
    <message>
        <source>AC Stage</source>
        <translation>AC Stage</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Overall</translation>
    </message>
    <message>
        <source>Mass Flow Rates</source>
        <translation>Mass Flow Rates</translation>
    </message>
    <message>
        <source>LT evaporators</source>
        <translation>LT evaporators</translation>
    </message>
    <message>
        <source>MT evaporators</source>
        <translation>MT evaporators</translation>
    </message>
    <message>
        <source>Flashtank, gas</source>
        <translation>Flashtank, gas</translation>
    </message>
    <message>
        <source>Flashtank, liquid</source>
        <translation>Flashtank, liquid</translation>
    </message>
    <message>
        <source>Gas cooler</source>
        <translation>Gas cooler</translation>
    </message>
    <message>
        <source>MT discharge</source>
        <translation>MT discharge</translation>
    </message>
    <message>
        <source>AC evaporators</source>
        <translation>AC evaporators</translation>
    </message>
    <message>
        <source>QVI line</source>
        <translation>QVI line</translation>
    </message>
    <message>
        <source>Bypass flow</source>
        <translation>Bypass flow</translation>
    </message>
    <message>
        <source>Liquid injection</source>
        <translation>Liquid injection</translation>
    </message>
    <message>
        <source>Maximum liquid injection</source>
        <translation>Maximum liquid injection</translation>
    </message>
    <message>
        <source> @ ambient temperature</source>
        <translation> @ ambient temperature</translation>
    </message>
    <message>
        <source> @ flashtank pressure</source>
        <translation> @ flashtank pressure</translation>
    </message>
    <message>
        <source>Cycle Features</source>
        <translation>Cycle Features</translation>
    </message>
    <message>
        <source>System diagram placeholder</source>
        <translation>System diagram placeholder</translation>
    </message>
    <message>
        <source>Location Data</source>
        <translation>Location Data</translation>
    </message>
    <message>
        <source>City for weather data</source>
        <translation>City for weather data</translation>
    </message>
    <message>
        <source>Mean ambient temperature</source>
        <translation>Mean ambient temperature</translation>
    </message>
    <message>
        <source>Minimum ambient temperature</source>
        <translation>Minimum ambient temperature</translation>
    </message>
    <message>
        <source>Maximum ambient temperature</source>
        <translation>Maximum ambient temperature</translation>
    </message>
    <message>
        <source>Maximum gas cooler load</source>
        <translation>Maximum gas cooler load</translation>
    </message>
    <message>
        <source>corresponding load</source>
        <translation>corresponding load</translation>
    </message>
    <message>
        <source>Summary of Seasonal Performance</source>
        <translation>Summary of Seasonal Performance</translation>
    </message>
    <message>
        <source>Annual cooling demand</source>
        <translation>Annual cooling demand</translation>
    </message>
    <message>
        <source>Annual electricity consumption</source>
        <translation>Annual electricity consumption</translation>
    </message>
    <message>
        <source>Annual electricity costs</source>
        <translation>Annual electricity costs</translation>
    </message>
    <message>
        <source>Annual heat reclaim</source>
        <translation>Annual heat reclaim</translation>
    </message>
    <message>
        <source>Annual CO2 emissions</source>
        <translation>Annual CO2 emissions</translation>
    </message>
    <message>
        <source>Operating Hours</source>
        <translation>Operating Hours</translation>
    </message>
    <message>
        <source>Parallel compressor</source>
        <translation>Parallel compressor</translation>
    </message>
    <message>
        <source>Transcritical operation</source>
        <translation>Transcritical operation</translation>
    </message>
    <message>
        <source>Subcritical operation</source>
        <translation>Subcritical operation</translation>
    </message>
    <message>
        <source>Performance Data Details</source>
        <translation>Performance Data Details</translation>
    </message>
    <message>
        <source>Mean cooling capacity</source>
        <translation>Mean cooling capacity</translation>
    </message>
    <message>
        <source>Minimum cooling capacity</source>
        <translation>Minimum cooling capacity</translation>
    </message>
    <message>
        <source>Maximum cooling capacity</source>
        <translation>Maximum cooling capacity</translation>
    </message>
    <message>
        <source>Mean COP</source>
        <translation>Mean COP</translation>
    </message>
    <message>
        <source>Minimum COP</source>
        <translation>Minimum COP</translation>
    </message>
    <message>
        <source>Maximum COP</source>
        <translation>Maximum COP</translation>
    </message>
    <message>
        <source>Mean heat reclaim</source>
        <translation>Mean heat reclaim</translation>
    </message>
    <message>
        <source>Maximum heat reclaim</source>
        <translation>Maximum heat reclaim</translation>
    </message>
    <message>
        <source>Copy saturation table to clipboard</source>
        <translation>Copy saturation table to clipboard</translation>
    </message>
    <message>
        <source>Show errors</source>
        <translation>Show errors</translation>
    </message>
    <message>
        <source>Show warnings</source>
        <translation>Show warnings</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Headline 1</source>
        <translation>Headline 1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Valid</translation>
    </message>
    <message>
        <source>access violation</source>
        <translation>access violation</translation>
    </message>
    <message>
        <source>buffer overrun</source>
        <translation>buffer overrun</translation>
    </message>
    <message>
        <source>floating point error</source>
        <translation>floating point error</translation>
    </message>
    <message>
        <source>stack overflow</source>
        <translation>stack overflow</translation>
    </message>
    <message>
        <source>unhandled exception</source>
        <translation>unhandled exception</translation>
    </message>
    <message>
        <source>Logging disabled.</source>
        <translation>Logging disabled.</translation>
    </message>
    <message>
        <source>Open project file</source>
        <translation>Open project file</translation>
    </message>
    <message>
        <source>Opening project file...</source>
        <translation>Opening project file...</translation>
    </message>
    <message>
        <source>Save project file</source>
        <translation>Save project file</translation>
    </message>
    <message>
        <source>Saving project file...</source>
        <translation>Saving project file...</translation>
    </message>
    <message>
        <source>Do you want to restore the default settings?
Please note that this will reset all current project settings.</source>
        <translation>Do you want to restore the default settings?
Please note that this will reset all current project settings.</translation>
    </message>
    <message>
        <source>No saturation temperature exists at this intermediate pressure.</source>
        <translation>No saturation temperature exists at this intermediate pressure.</translation>
    </message>
    <message>
        <source>Invalid Pressure Settings</source>
        <translation>Invalid Pressure Settings</translation>
    </message>
    <message>
        <source>Maximum and minimum gas cooler pressure are very close to each other.</source>
        <translation>Maximum and minimum gas cooler pressure are very close to each other.</translation>
    </message>
    <message>
        <source>Please review your inputs for maximum gas cooler pressure and flash tank pressure.</source>
        <translation>Please review your inputs for maximum gas cooler pressure and flash tank pressure.</translation>
    </message>
    <message>
        <source>Invalid Temperature Settings</source>
        <translation>Invalid Temperature Settings</translation>
    </message>
    <message>
        <source>Subcritical and transcritical gas cooler control trigger points are very close to each other.</source>
        <translation>Subcritical and transcritical gas cooler control trigger points are very close to each other.</translation>
    </message>
    <message>
        <source>Please review your gas cooler control settings.</source>
        <translation>Please review your gas cooler control settings.</translation>
    </message>
    <message>
        <source>Parallel Stage Settings</source>
        <translation>Parallel Stage Settings</translation>
    </message>
    <message>
        <source>PC compressor share</source>
        <translation>PC compressor share</translation>
    </message>
    <message>
        <source>PC suction line superheat</source>
        <translation>PC suction line superheat</translation>
    </message>
    <message>
        <source>Parallel Compression Stage</source>
        <translation>Parallel Compression Stage</translation>
    </message>
    <message>
        <source>Parallel compression</source>
        <translation>Parallel compression</translation>
    </message>
    <message>
        <source>Current Language changed to %1.</source>
        <translation>Current Language changed to %1.</translation>
    </message>
    <message>
        <source>Cv Values</source>
        <translation>Cv Values</translation>
    </message>
    <message>
        <source>Valve Sizes</source>
        <translation>Valve Sizes</translation>
    </message>
    <message>
        <source>Tabulated values for displacement and capacity are calculated at rating conditions.</source>
        <translation>Tabulated values for displacement and capacity are calculated at rating conditions.</translation>
    </message>
    <message>
        <source>The manual %1 could not be opened, please open it with a PDF viewer.</source>
        <translation>The manual %1 could not be opened, please open it with a PDF viewer.</translation>
    </message>
    <message>
        <source>PC compressor family</source>
        <translation>PC compressor family</translation>
    </message>
    <message>
        <source>Ambient Temperature Bins</source>
        <comment>x-axis property on diagram</comment>
        <translation>Ambient Temperature Bins</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <comment>x-axis property on diagram</comment>
        <translation>Ambient Temperature</translation>
    </message>
    <message>
        <source>Number of Hours</source>
        <comment>y-axis property on diagram</comment>
        <translation>Number of Hours</translation>
    </message>
    <message>
        <source>Total Cooling Demand</source>
        <comment>y-axis property on diagram</comment>
        <translation>Total Cooling Demand</translation>
    </message>
    <message>
        <source>Coefficient of Performance - COP</source>
        <comment>y-axis property on diagram</comment>
        <translation>Coefficient of Performance - COP</translation>
    </message>
    <message>
        <source>Total Cooling Capacity</source>
        <comment>y-axis property on diagram</comment>
        <translation>Total Cooling Capacity</translation>
    </message>
    <message>
        <source>LT Compressor Selection</source>
        <translation>LT Compressor Selection</translation>
    </message>
    <message>
        <source>MT Compressor Selection</source>
        <translation>MT Compressor Selection</translation>
    </message>
    <message>
        <source>AC Compressor Selection</source>
        <translation>AC Compressor Selection</translation>
    </message>
    <message>
        <source>Parallel Compressor Selection</source>
        <translation>Parallel Compressor Selection</translation>
    </message>
    <message>
        <source> %/°F</source>
        <translation> %/°F</translation>
    </message>
    <message>
        <source>Please select the compressors of the %1 in the compressor tables.</source>
        <translation>Please select the compressors of the %1 in the compressor tables.</translation>
    </message>
    <message>
        <source>The %1 holds more than one tandem unit: a stage of condensing units runs one tandem unit at most, please select its units anew.</source>
        <translation>The %1 holds more than one tandem unit: a stage of condensing units runs one tandem unit at most, please select its units anew.</translation>
    </message>
    <message>
        <source>The project file could not be opened. %1</source>
        <translation>The project file could not be opened. %1</translation>
    </message>
    <message>
        <source>values that cannot be used: %1</source>
        <translation>values that cannot be used: %1</translation>
    </message>
    <message>
        <source>values missing: %1</source>
        <translation>values missing: %1</translation>
    </message>
    <message>
        <source>The project file %1 was opened; these inputs have their default values instead. %2.</source>
        <translation>The project file %1 was opened; these inputs have their default values instead. %2.</translation>
    </message>
    <message>
        <source>The file %1 already exists.
Do you want to replace it?</source>
        <translation>The file %1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>The project was saved as %1.</source>
        <translation>The project was saved as %1.</translation>
    </message>
    <message>
        <source>Specific Enthalpy</source>
        <comment>x-axis property on hp-diagram</comment>
        <translation>Specific Enthalpy</translation>
    </message>
    <message>
        <source>Pressure</source>
        <comment>y-axis property on hp-diagram</comment>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>menu entry</comment>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>menu entry</comment>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>menu entry</comment>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>About</source>
        <comment>menu entry</comment>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Documentation</source>
        <comment>menu entry</comment>
        <translation>&amp;Documentation</translation>
    </message>
    <message>
        <source>Debug</source>
        <comment>menu entry</comment>
        <translation>De&amp;bug</translation>
    </message>
    <message>
        <source>Currency</source>
        <comment>menu entry</comment>
        <translation>&amp;Currency</translation>
    </message>
    <message>
        <source>User Details</source>
        <comment>menu entry</comment>
        <translation>&amp;User Details</translation>
    </message>
    <message>
        <source>Project Details</source>
        <comment>menu entry</comment>
        <translation>&amp;Project Details</translation>
    </message>
    <message>
        <source>Design Calculation</source>
        <comment>menu entry</comment>
        <translation>&amp;Design Calculation</translation>
    </message>
    <message>
        <source>Create Report</source>
        <comment>menu entry</comment>
        <translation>Create &amp;Report</translation>
    </message>
    <message>
        <source>New</source>
        <comment>menu entry</comment>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Restore Default Settings</source>
        <comment>menu entry</comment>
        <translation>&amp;Restore Default Settings</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>menu entry</comment>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Seasonal Efficiency</source>
        <comment>menu entry</comment>
        <translation>Seas&amp;onal Efficiency</translation>
    </message>
    <message>
        <source>Save PDF Report</source>
        <comment>menu entry</comment>
        <translation>Save PD&amp;F Report</translation>
    </message>
    <message>
        <source>Print Report</source>
        <comment>menu entry</comment>
        <translation>&amp;Print Report</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <comment>menu entry</comment>
        <translation>Export to E&amp;xcel</translation>
    </message>
    <message>
        <source>Selection Calculation</source>
        <comment>menu entry</comment>
        <translation>&amp;Selection Calculation</translation>
    </message>
    <message>
        <source>The settings of the last session were restored; these inputs have their default values instead. %1.</source>
        <translation>The settings of the last session were restored; these inputs have their default values instead. %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was raised to %2 so that it stays above the evaporating pressure of &quot;%3&quot;.</source>
        <translation>&quot;%1&quot; was raised to %2 so that it stays above the evaporating pressure of &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was set to %2 so that &quot;%3&quot; less &quot;%4&quot; stays above the evaporating pressure of &quot;%5&quot;.</source>
        <translation>&quot;%1&quot; was set to %2 so that &quot;%3&quot; less &quot;%4&quot; stays above the evaporating pressure of &quot;%5&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; less &quot;%2&quot; does not lie above the evaporating pressure of &quot;%3&quot;.</source>
        <translation>&quot;%1&quot; less &quot;%2&quot; does not lie above the evaporating pressure of &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not lie above the evaporating pressure of &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; does not lie above the evaporating pressure of &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Pressure levels in system incorrect:</source>
        <translation>Pressure levels in system incorrect:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must lie above &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; must lie above &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The maximum is %1 and the minimum %2.</source>
        <translation>The maximum is %1 and the minimum %2.</translation>
    </message>
    <message>
        <source>The maximum gas cooler pressure, %1, lies below the minimum, %2.</source>
        <translation>The maximum gas cooler pressure, %1, lies below the minimum, %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; are both %3, but the control strategy &quot;%4&quot; raises the high pressure between these two temperatures and needs them apart.</source>
        <translation>&quot;%1&quot; and &quot;%2&quot; are both %3, but the control strategy &quot;%4&quot; raises the high pressure between these two temperatures and needs them apart.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) lies below &quot;%3&quot; (%4), but the control strategy &quot;%5&quot; raises the high pressure from the subcritical limit up to the transcritical one.</source>
        <translation>&quot;%1&quot; (%2) lies below &quot;%3&quot; (%4), but the control strategy &quot;%5&quot; raises the high pressure from the subcritical limit up to the transcritical one.</translation>
    </message>
    <message>
        <source>The subcritical one is at %1, the transcritical one at %2.</source>
        <translation>The subcritical one is at %1, the transcritical one at %2.</translation>
    </message>
    <message>
        <source>The project file holds &quot;%1&quot; at %2, below &quot;%3&quot; at %4.</source>
        <translation>The project file holds &quot;%1&quot; at %2, below &quot;%3&quot; at %4.</translation>
    </message>
    <message>
        <source>The settings of the last session hold &quot;%1&quot; at %2, below &quot;%3&quot; at %4.</source>
        <translation>The settings of the last session hold &quot;%1&quot; at %2, below &quot;%3&quot; at %4.</translation>
    </message>
    <message>
        <source>Crossed trigger points cannot be used: &quot;%1&quot; keeps its default value %2 and &quot;%3&quot; %4.</source>
        <translation>Crossed trigger points cannot be used: &quot;%1&quot; keeps its default value %2 and &quot;%3&quot; %4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was read as %2, which does not match &quot;%3&quot; of %4: it is now %5, the saturation temperature at that pressure.</source>
        <translation>&quot;%1&quot; was read as %2, which does not match &quot;%3&quot; of %4: it is now %5, the saturation temperature at that pressure.</translation>
    </message>
    <message>
        <source>Annual cooling delivered</source>
        <translation>Annual cooling delivered</translation>
    </message>
    <message>
        <source>Plant standing, no cooling delivered</source>
        <translation>Plant standing, no cooling delivered</translation>
    </message>
</context>
<context>
    <name>PlotThermoWidget</name>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Current point:</source>
        <translation>Current point:</translation>
    </message>
    <message>
        <source>Start plotting</source>
        <translation>Start plotting</translation>
    </message>
    <message>
        <source>Cancel plotting</source>
        <translation>Cancel plotting</translation>
    </message>
    <message>
        <source>Show points table</source>
        <translation>Show points table</translation>
    </message>
</context>
<context>
    <name>PrintPreviewWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>No preview available, update the calculation to generate the report.</source>
        <translation>No preview available, update the calculation to generate the report.</translation>
    </message>
    <message>
        <source>%L1</source>
        <translation>%L1</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Print Document</translation>
    </message>
    <message>
        <source>Select output file</source>
        <translation>Select output file</translation>
    </message>
    <message>
        <source>PDF Files(*.pdf);;All Files (*)</source>
        <translation>PDF Files(*.pdf);;All Files (*)</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>The report could not be saved as %1.</translation>
    </message>
    <message>
        <source>The report image %1 could not be written; the report leaves it out.</source>
        <translation>The report image %1 could not be written; the report leaves it out.</translation>
    </message>
    <message>
        <source>Printed by: </source>
        <translation>Printed by: </translation>
    </message>
    <message>
        <source>Date of print: </source>
        <translation>Date of print: </translation>
    </message>
    <message>
        <source>Project Details</source>
        <translation>Project Details</translation>
    </message>
    <message>
        <source>System Specifications</source>
        <translation>System Specifications</translation>
    </message>
    <message>
        <source>System Diagrams</source>
        <translation>System Diagrams</translation>
    </message>
    <message>
        <source>System Overview</source>
        <translation>System Overview</translation>
    </message>
    <message>
        <source>Compressor Selection</source>
        <translation>Compressor Selection</translation>
    </message>
    <message>
        <source>LT Stage</source>
        <translation>LT Stage</translation>
    </message>
    <message>
        <source>MT Stage</source>
        <translation>MT Stage</translation>
    </message>
    <message>
        <source>AC Stage</source>
        <translation>AC Stage</translation>
    </message>
    <message>
        <source>PC Stage</source>
        <translation>PC Stage</translation>
    </message>
    <message>
        <source>Heat Exchanger Configuration</source>
        <translation>Heat Exchanger Configuration</translation>
    </message>
    <message>
        <source>Heat Exchanger Capacities</source>
        <translation>Heat Exchanger Capacities</translation>
    </message>
    <message>
        <source>No features activated</source>
        <translation>No features activated</translation>
    </message>
    <message>
        <source>Detailed PI Diagram</source>
        <translation>Detailed PI Diagram</translation>
    </message>
    <message>
        <source>Detailed ph-diagram</source>
        <translation>Detailed ph-diagram</translation>
    </message>
    <message>
        <source>Seasonal Efficiency</source>
        <translation>Seasonal Efficiency</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Glacimo is an aid for selecting compressors, condensing units and controls for transcritical CO2 refrigeration systems by location, application and accessibility class under the applicable standards.&lt;/p&gt;&lt;p&gt;The tool and all information it contains or generates are provided as they are, without any warranty, express or implied, of correctness, completeness or fitness for a particular purpose.&lt;/p&gt;&lt;p&gt;Figures of running costs, energy use and emissions are estimates for comparing systems with each other; they are no prediction of the costs of a real installation.&lt;/p&gt;&lt;p&gt;The user must validate the results and the fitness of the selected products for the application, and bears the responsibility for the risk assessment of the installation.&lt;/p&gt;&lt;p&gt;No liability is accepted for any loss or damage arising from:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;errors or omissions in the tool or its results;&lt;/li&gt;&lt;li&gt;content of other parties reached through links;&lt;/li&gt;&lt;li&gt;the tool or its data being unavailable;&lt;/li&gt;&lt;li&gt;the use of the tool or of its results;&lt;/li&gt;&lt;li&gt;technical malfunctions;&lt;/li&gt;&lt;li&gt;the use of equipment or software together with the tool.&lt;/li&gt;&lt;/ul&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Glacimo is an aid for selecting compressors, condensing units and controls for transcritical CO2 refrigeration systems by location, application and accessibility class under the applicable standards.&lt;/p&gt;&lt;p&gt;The tool and all information it contains or generates are provided as they are, without any warranty, express or implied, of correctness, completeness or fitness for a particular purpose.&lt;/p&gt;&lt;p&gt;Figures of running costs, energy use and emissions are estimates for comparing systems with each other; they are no prediction of the costs of a real installation.&lt;/p&gt;&lt;p&gt;The user must validate the results and the fitness of the selected products for the application, and bears the responsibility for the risk assessment of the installation.&lt;/p&gt;&lt;p&gt;No liability is accepted for any loss or damage arising from:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;errors or omissions in the tool or its results;&lt;/li&gt;&lt;li&gt;content of other parties reached through links;&lt;/li&gt;&lt;li&gt;the tool or its data being unavailable;&lt;/li&gt;&lt;li&gt;the use of the tool or of its results;&lt;/li&gt;&lt;li&gt;technical malfunctions;&lt;/li&gt;&lt;li&gt;the use of equipment or software together with the tool.&lt;/li&gt;&lt;/ul&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Updating report preview...</source>
        <translation>Updating report preview...</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Disclaimer</translation>
    </message>
    <message>
        <source>Finished report preview.</source>
        <translation>Finished report preview.</translation>
    </message>
    <message>
        <source>The results were copied to the clipboard, paste them into a spreadsheet.</source>
        <translation>The results were copied to the clipboard, paste them into a spreadsheet.</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2</source>
        <translation>The report could not be saved as %1: %2</translation>
    </message>
    <message>
        <source>There are no results to export, create the report first.</source>
        <translation>There are no results to export, create the report first.</translation>
    </message>
</context>
<context>
    <name>ProductTableModel</name>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>Suction pressure limit has not been initialized properly.</source>
        <translation>Suction pressure limit has not been initialized properly.</translation>
    </message>
    <message>
        <source>Discharge pressure limit has not been initialized properly.</source>
        <translation>Discharge pressure limit has not been initialized properly.</translation>
    </message>
    <message>
        <source>Compressor object is not valid.</source>
        <translation>Compressor object is not valid.</translation>
    </message>
    <message>
        <source>Maximum allowable suction pressure too high, %L1 &lt; %L2.</source>
        <translation>Maximum allowable suction pressure too high, %L1 &lt; %L2.</translation>
    </message>
    <message>
        <source>Maximum allowable discharge pressure too high, %L1 &lt; %L2.</source>
        <translation>Maximum allowable discharge pressure too high, %L1 &lt; %L2.</translation>
    </message>
    <message>
        <source>Operating conditions: </source>
        <translation>Operating conditions: </translation>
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
        <translation>Displacement with a 50Hz power supply.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Power Supply</source>
        <translation>Power Supply</translation>
    </message>
    <message>
        <source>Rated Displacement</source>
        <translation>Rated Displacement</translation>
    </message>
    <message>
        <source>Rated Capacity</source>
        <translation>Rated Capacity</translation>
    </message>
    <message>
        <source>Variable Speed</source>
        <translation>Variable Speed</translation>
    </message>
    <message>
        <source>Fixed Speed</source>
        <translation>Fixed Speed</translation>
    </message>
    <message>
        <source>%L1x&amp;nbsp;%2</source>
        <comment>overview compressor list</comment>
        <translation>%L1x&amp;nbsp;%2</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
</context>
<context>
    <name>ProjectFiles</name>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: it is no settings file.</source>
        <translation>The file %1 is damaged: it is no settings file.</translation>
    </message>
    <message>
        <source>The file %1 is not a project file of %2.</source>
        <translation>The file %1 is not a project file of %2.</translation>
    </message>
    <message>
        <source>The project could not be saved as %1: %2</source>
        <translation>The project could not be saved as %1: %2</translation>
    </message>
    <message>
        <source>the temporary file %1 could not be written</source>
        <translation>the temporary file %1 could not be written</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2.</source>
        <translation>The file %1 cannot be opened: %2.</translation>
    </message>
    <message>
        <source>The file %1 is too large for a project file (%2 MB; at most %3 MB).</source>
        <translation>The file %1 is too large for a project file (%2 MB; at most %3 MB).</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>it is no regular file but a pipe, a device or a socket</source>
        <translation>it is no regular file but a pipe, a device or a socket</translation>
    </message>
    <message>
        <source>The file %1 is too large for a settings file (%2 MB; at most %3 MB).</source>
        <translation>The file %1 is too large for a settings file (%2 MB; at most %3 MB).</translation>
    </message>
    <message>
        <source>The settings could not be saved as %1: %2</source>
        <translation>The settings could not be saved as %1: %2</translation>
    </message>
</context>
<context>
    <name>QMainWindowCalculator</name>
    <message>
        <source>Error %L1: %2.</source>
        <translation>Error %L1: %2.</translation>
    </message>
    <message>
        <source>No location is chosen for the seasonal calculation, no calculation scheduled.</source>
        <translation>No location is chosen for the seasonal calculation, no calculation scheduled.</translation>
    </message>
    <message>
        <source>%1: The minimum condensing temperature has been increased to %2 due to the selected compressors.</source>
        <translation>%1: The minimum condensing temperature has been increased to %2 due to the selected compressors.</translation>
    </message>
    <message>
        <source>%1: The maximum gas cooler pressure has been decreased to %2 due to the selected compressors.</source>
        <translation>%1: The maximum gas cooler pressure has been decreased to %2 due to the selected compressors.</translation>
    </message>
    <message>
        <source>No condensing unit of the chosen families can be used at the system&apos;s maximum pressures, please check the families and pressures.</source>
        <translation>No condensing unit of the chosen families can be used at the system&apos;s maximum pressures, please check the families and pressures.</translation>
    </message>
</context>
<context>
    <name>QMainWindowResults</name>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>Heat reclaim temperature mismatch: %1 is higher than the %2 discharge temperature.</source>
        <translation>Heat reclaim temperature mismatch: %1 is higher than the %2 discharge temperature.</translation>
    </message>
    <message>
        <source>Heat reclaim temperature mismatch: %1 is lower than the %2 gas cooler outlet temperature.</source>
        <translation>Heat reclaim temperature mismatch: %1 is lower than the %2 gas cooler outlet temperature.</translation>
    </message>
    <message>
        <source>Heat reclaim mass flow rate mismatch: %1 vs. %2.</source>
        <translation>Heat reclaim mass flow rate mismatch: %1 vs. %2.</translation>
    </message>
    <message>
        <source>Too low heat reclaim capacity: %1 vs. %2</source>
        <translation>Too low heat reclaim capacity: %1 vs. %2</translation>
    </message>
    <message>
        <source>No %1 results available, please check your calculation.</source>
        <translation>No %1 results available, please check your calculation.</translation>
    </message>
    <message>
        <source>Error %L1: Invalid %2 results, please check your calculation: %3</source>
        <translation>Error %L1: Invalid %2 results, please check your calculation: %3</translation>
    </message>
    <message>
        <source>The results for the %1</source>
        <translation>The results for the %1</translation>
    </message>
    <message>
        <source> did not trigger any errors or warnings.</source>
        <translation> did not trigger any errors or warnings.</translation>
    </message>
    <message>
        <source>Configuration of condensing units succeeded.</source>
        <translation>Configuration of condensing units succeeded.</translation>
    </message>
    <message>
        <source>Configuration of condensing units failed, please check your calculation.</source>
        <translation>Configuration of condensing units failed, please check your calculation.</translation>
    </message>
    <message>
        <source>The COP calculation failed for %1, please review the results</source>
        <translation>The COP calculation failed for %1, please review the results</translation>
    </message>
    <message>
        <source>0.7</source>
        <translation>0.7</translation>
    </message>
    <message>
        <source>Subcooling of %1 too large: the gas cooler outlet would lie at %2, below the triple point of the refrigerant (%3), and the plant cannot run subcritical. Please reduce the subcooling.</source>
        <translation>Subcooling of %1 too large: the gas cooler outlet would lie at %2, below the triple point of the refrigerant (%3), and the plant cannot run subcritical. Please reduce the subcooling.</translation>
    </message>
    <message>
        <source>Subcooling of %1 too large: the gas cooler outlet would lie at %2, below the ambient (%3) that cools it; it is held at the ambient. Please reduce the subcooling.</source>
        <translation>Subcooling of %1 too large: the gas cooler outlet would lie at %2, below the ambient (%3) that cools it; it is held at the ambient. Please reduce the subcooling.</translation>
    </message>
    <message>
        <source>Approach of %1 too large: the gas cooler outlet lies at %2, %3 above the ambient (%4), and the receiver is fed %5 liquid (%6 with the outlet at the ambient); the evaporators get too little. Please reduce the approach.</source>
        <translation>Approach of %1 too large: the gas cooler outlet lies at %2, %3 above the ambient (%4), and the receiver is fed %5 liquid (%6 with the outlet at the ambient); the evaporators get too little. Please reduce the approach.</translation>
    </message>
    <message>
        <source>The COPs shown for %1 lie outside what a plant between its evaporating and heat rejection temperatures can reach, please review the results</source>
        <translation>The COPs shown for %1 lie outside what a plant between its evaporating and heat rejection temperatures can reach, please review the results</translation>
    </message>
    <message>
        <source>The COPs shown for %1 (total %2) lie outside what a plant between its evaporating and heat rejection temperatures can reach, please review the results</source>
        <translation>The COPs shown for %1 (total %2) lie outside what a plant between its evaporating and heat rejection temperatures can reach, please review the results</translation>
    </message>
</context>
<context>
    <name>QMainWindowStates</name>
    <message>
        <source>Initialization initializing.</source>
        <translation>Initialization initializing.</translation>
    </message>
    <message>
        <source>Initialization ready.</source>
        <translation>Initialization ready.</translation>
    </message>
    <message>
        <source>Initialization pending.</source>
        <translation>Initialization pending.</translation>
    </message>
    <message>
        <source>Initialization running.</source>
        <translation>Initialization running.</translation>
    </message>
    <message>
        <source>Initialization finished.</source>
        <translation>Initialization finished.</translation>
    </message>
    <message>
        <source>Initialization done.</source>
        <translation>Initialization done.</translation>
    </message>
    <message>
        <source>Initialization canceled.</source>
        <translation>Initialization canceled.</translation>
    </message>
    <message>
        <source>Initialization error.</source>
        <translation>Initialization error.</translation>
    </message>
    <message>
        <source>Cycle selection initializing.</source>
        <translation>Cycle selection initializing.</translation>
    </message>
    <message>
        <source>Cycle selection ready.</source>
        <translation>Cycle selection ready.</translation>
    </message>
    <message>
        <source>Cycle selection pending.</source>
        <translation>Cycle selection pending.</translation>
    </message>
    <message>
        <source>Cycle selection running.</source>
        <translation>Cycle selection running.</translation>
    </message>
    <message>
        <source>Cycle selection finished.</source>
        <translation>Cycle selection finished.</translation>
    </message>
    <message>
        <source>Cycle selection done.</source>
        <translation>Cycle selection done.</translation>
    </message>
    <message>
        <source>Cycle selection canceled.</source>
        <translation>Cycle selection canceled.</translation>
    </message>
    <message>
        <source>Cycle selection error.</source>
        <translation>Cycle selection error.</translation>
    </message>
    <message>
        <source>Selection calculation initializing.</source>
        <translation>Selection calculation initializing.</translation>
    </message>
    <message>
        <source>Selection calculation ready.</source>
        <translation>Selection calculation ready.</translation>
    </message>
    <message>
        <source>Selection calculation pending.</source>
        <translation>Selection calculation pending.</translation>
    </message>
    <message>
        <source>Selection calculation running.</source>
        <translation>Selection calculation running.</translation>
    </message>
    <message>
        <source>Selection calculation finished.</source>
        <translation>Selection calculation finished.</translation>
    </message>
    <message>
        <source>Selection calculation done.</source>
        <translation>Selection calculation done.</translation>
    </message>
    <message>
        <source>Selection calculation canceled.</source>
        <translation>Selection calculation canceled.</translation>
    </message>
    <message>
        <source>Selection calculation error.</source>
        <translation>Selection calculation error.</translation>
    </message>
    <message>
        <source>Design calculation initializing.</source>
        <translation>Design calculation initializing.</translation>
    </message>
    <message>
        <source>Design calculation ready.</source>
        <translation>Design calculation ready.</translation>
    </message>
    <message>
        <source>Design calculation pending.</source>
        <translation>Design calculation pending.</translation>
    </message>
    <message>
        <source>Design calculation running.</source>
        <translation>Design calculation running.</translation>
    </message>
    <message>
        <source>Design calculation finished.</source>
        <translation>Design calculation finished.</translation>
    </message>
    <message>
        <source>Design calculation done.</source>
        <translation>Design calculation done.</translation>
    </message>
    <message>
        <source>Design calculation canceled.</source>
        <translation>Design calculation canceled.</translation>
    </message>
    <message>
        <source>Design calculation error.</source>
        <translation>Design calculation error.</translation>
    </message>
    <message>
        <source>Seasonal calculation initializing.</source>
        <translation>Seasonal calculation initializing.</translation>
    </message>
    <message>
        <source>Seasonal calculation ready.</source>
        <translation>Seasonal calculation ready.</translation>
    </message>
    <message>
        <source>Seasonal calculation pending.</source>
        <translation>Seasonal calculation pending.</translation>
    </message>
    <message>
        <source>Seasonal calculation running.</source>
        <translation>Seasonal calculation running.</translation>
    </message>
    <message>
        <source>Seasonal calculation finished.</source>
        <translation>Seasonal calculation finished.</translation>
    </message>
    <message>
        <source>Seasonal calculation done.</source>
        <translation>Seasonal calculation done.</translation>
    </message>
    <message>
        <source>Seasonal calculation canceled.</source>
        <translation>Seasonal calculation canceled.</translation>
    </message>
    <message>
        <source>Seasonal calculation error.</source>
        <translation>Seasonal calculation error.</translation>
    </message>
    <message>
        <source>Report generation initializing.</source>
        <translation>Report generation initializing.</translation>
    </message>
    <message>
        <source>Report generation ready.</source>
        <translation>Report generation ready.</translation>
    </message>
    <message>
        <source>Report generation pending.</source>
        <translation>Report generation pending.</translation>
    </message>
    <message>
        <source>Report generation running.</source>
        <translation>Report generation running.</translation>
    </message>
    <message>
        <source>Report generation finished.</source>
        <translation>Report generation finished.</translation>
    </message>
    <message>
        <source>Report generation done.</source>
        <translation>Report generation done.</translation>
    </message>
    <message>
        <source>Report generation canceled.</source>
        <translation>Report generation canceled.</translation>
    </message>
    <message>
        <source>Report generation error.</source>
        <translation>Report generation error.</translation>
    </message>
    <message>
        <source>Result export initializing.</source>
        <translation>Result export initializing.</translation>
    </message>
    <message>
        <source>Result export ready.</source>
        <translation>Result export ready.</translation>
    </message>
    <message>
        <source>Result export pending.</source>
        <translation>Result export pending.</translation>
    </message>
    <message>
        <source>Result export running.</source>
        <translation>Result export running.</translation>
    </message>
    <message>
        <source>Result export finished.</source>
        <translation>Result export finished.</translation>
    </message>
    <message>
        <source>Result export done.</source>
        <translation>Result export done.</translation>
    </message>
    <message>
        <source>Result export canceled.</source>
        <translation>Result export canceled.</translation>
    </message>
    <message>
        <source>Result export error.</source>
        <translation>Result export error.</translation>
    </message>
    <message>
        <source>Undefined behavior.</source>
        <translation>Undefined behavior.</translation>
    </message>
    <message>
        <source>Design calculation finished, but with stages that deliver nothing: %1.</source>
        <translation>Design calculation finished, but with stages that deliver nothing: %1.</translation>
    </message>
    <message>
        <source>Seasonal calculation finished, but with stages that deliver nothing in some bins: %1.</source>
        <translation>Seasonal calculation finished, but with stages that deliver nothing in some bins: %1.</translation>
    </message>
</context>
<context>
    <name>QMainWindowUtilities</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>LT stage</source>
        <translation>LT stage</translation>
    </message>
    <message>
        <source>MT stage</source>
        <translation>MT stage</translation>
    </message>
    <message>
        <source>PC stage</source>
        <translation>PC stage</translation>
    </message>
    <message>
        <source>AC stage</source>
        <translation>AC stage</translation>
    </message>
    <message>
        <source>The saturation table of R744 cannot be shown: the fluid properties are not available.</source>
        <translation>The saturation table of R744 cannot be shown: the fluid properties are not available.</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>General issues</source>
        <translation>General issues</translation>
    </message>
    <message>
        <source>The compressor selection is not available: %1</source>
        <translation>The compressor selection is not available: %1</translation>
    </message>
    <message>
        <source>The fluid properties are not available: %1</source>
        <translation>The fluid properties are not available: %1</translation>
    </message>
    <message>
        <source>%1 (as written in %2)</source>
        <translation>%1 (as written in %2)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 v%2 / data version: %3 / schema version: %4 / library version: %5</source>
        <translation>%1 v%2 / data version: %3 / schema version: %4 / library version: %5</translation>
    </message>
    <message>
        <source>climate data bin 0 conditions (daytime)</source>
        <translation>climate data bin 0 conditions (daytime)</translation>
    </message>
    <message>
        <source>climate data bin 0 conditions (nighttime)</source>
        <translation>climate data bin 0 conditions (nighttime)</translation>
    </message>
    <message>
        <source>climate data bin 1 conditions (daytime)</source>
        <translation>climate data bin 1 conditions (daytime)</translation>
    </message>
    <message>
        <source>climate data bin 1 conditions (nighttime)</source>
        <translation>climate data bin 1 conditions (nighttime)</translation>
    </message>
    <message>
        <source>climate data bin 2 conditions (daytime)</source>
        <translation>climate data bin 2 conditions (daytime)</translation>
    </message>
    <message>
        <source>climate data bin 2 conditions (nighttime)</source>
        <translation>climate data bin 2 conditions (nighttime)</translation>
    </message>
    <message>
        <source>climate data bin 3 conditions (daytime)</source>
        <translation>climate data bin 3 conditions (daytime)</translation>
    </message>
    <message>
        <source>climate data bin 3 conditions (nighttime)</source>
        <translation>climate data bin 3 conditions (nighttime)</translation>
    </message>
    <message>
        <source>climate data bin 4 conditions (daytime)</source>
        <translation>climate data bin 4 conditions (daytime)</translation>
    </message>
    <message>
        <source>climate data bin 4 conditions (nighttime)</source>
        <translation>climate data bin 4 conditions (nighttime)</translation>
    </message>
    <message>
        <source>climate data bin 5 conditions (daytime)</source>
        <translation>climate data bin 5 conditions (daytime)</translation>
    </message>
    <message>
        <source>climate data bin 5 conditions (nighttime)</source>
        <translation>climate data bin 5 conditions (nighttime)</translation>
    </message>
    <message>
        <source>climate data bin 6 conditions (daytime)</source>
        <translation>climate data bin 6 conditions (daytime)</translation>
    </message>
    <message>
        <source>climate data bin 6 conditions (nighttime)</source>
        <translation>climate data bin 6 conditions (nighttime)</translation>
    </message>
    <message>
        <source>climate data bin 7 conditions (daytime)</source>
        <translation>climate data bin 7 conditions (daytime)</translation>
    </message>
    <message>
        <source>climate data bin 7 conditions (nighttime)</source>
        <translation>climate data bin 7 conditions (nighttime)</translation>
    </message>
    <message>
        <source>climate data bin 8 conditions (daytime)</source>
        <translation>climate data bin 8 conditions (daytime)</translation>
    </message>
    <message>
        <source>climate data bin 8 conditions (nighttime)</source>
        <translation>climate data bin 8 conditions (nighttime)</translation>
    </message>
    <message>
        <source>climate data bin 9 conditions (daytime)</source>
        <translation>climate data bin 9 conditions (daytime)</translation>
    </message>
    <message>
        <source>climate data bin 9 conditions (nighttime)</source>
        <translation>climate data bin 9 conditions (nighttime)</translation>
    </message>
    <message>
        <source>climate data bin 10 conditions (daytime)</source>
        <translation>climate data bin 10 conditions (daytime)</translation>
    </message>
    <message>
        <source>climate data bin 10 conditions (nighttime)</source>
        <translation>climate data bin 10 conditions (nighttime)</translation>
    </message>
    <message>
        <source>climate data bin 11 conditions (daytime)</source>
        <translation>climate data bin 11 conditions (daytime)</translation>
    </message>
    <message>
        <source>climate data bin 11 conditions (nighttime)</source>
        <translation>climate data bin 11 conditions (nighttime)</translation>
    </message>
    <message>
        <source>climate data bin 12 conditions (daytime)</source>
        <translation>climate data bin 12 conditions (daytime)</translation>
    </message>
    <message>
        <source>climate data bin 12 conditions (nighttime)</source>
        <translation>climate data bin 12 conditions (nighttime)</translation>
    </message>
    <message>
        <source>automatic selection</source>
        <translation>automatic selection</translation>
    </message>
    <message>
        <source>design conditions</source>
        <translation>design conditions</translation>
    </message>
    <message>
        <source>valve sizing conditions for HPV</source>
        <translation>valve sizing conditions for HPV</translation>
    </message>
    <message>
        <source>valve sizing conditions for BPV</source>
        <translation>valve sizing conditions for BPV</translation>
    </message>
    <message>
        <source>minimum capacity</source>
        <translation>minimum capacity</translation>
    </message>
    <message>
        <source>maximum capacity</source>
        <translation>maximum capacity</translation>
    </message>
    <message>
        <source>special conditions</source>
        <translation>special conditions</translation>
    </message>
    <message>
        <source>Short description of the Standard Booster system configuration, 1st paragraph.</source>
        <translation>The standard booster is the basic transcritical CO2 system for supermarkets. The low-temperature (LT) compressors draw vapour from the LT evaporators and discharge it into the suction line of the medium-temperature (MT) compressors, where it mixes with the vapour from the MT evaporators. The MT compressors compress the whole mass flow to the high pressure, and the gas cooler rejects the heat to the ambient air: transcritically when the refrigerant leaves the gas cooler above about 31 °C, the critical temperature of CO2, and as a condenser below it.</translation>
    </message>
    <message>
        <source>Short description of the Standard Booster system configuration, 2nd paragraph.</source>
        <translation>The high-pressure valve (HPV) controls the gas cooler pressure for the best COP and expands the refrigerant into the flash tank at intermediate pressure. The liquid from the tank feeds the MT and LT evaporators through their expansion valves, while the flash gas is throttled through the bypass valve (BPV) into the MT suction line. The system is simple and robust; at high ambient temperatures, however, the throttling losses and the recompression of the flash gas from the MT suction pressure lower its efficiency.</translation>
    </message>
    <message>
        <source>Short description of the Booster Parallel system configuration, 1st paragraph.</source>
        <translation>The booster with parallel compression adds a group of parallel compressors (PC) to the standard booster. They draw the flash gas directly from the flash tank at intermediate pressure and compress it to the high pressure, instead of throttling it through the bypass valve down to the MT suction pressure.</translation>
    </message>
    <message>
        <source>Short description of the Booster Parallel system configuration, 2nd paragraph.</source>
        <translation>Because the flash gas is compressed from a higher suction pressure, less compressor power is needed. This raises the COP of the system above all at high ambient temperatures, when a large part of the refrigerant flashes in the high-pressure valve. At low ambient temperatures, when little flash gas forms, the parallel compressors stop and the bypass valve takes over.</translation>
    </message>
    <message>
        <source>Short description of the Tavrin QVI ECO system configuration, 1st paragraph.</source>
        <translation>This configuration uses scroll compressors with vapour injection (QVI) in the MT stage together with an economiser. Part of the refrigerant leaving the gas cooler is expanded to an intermediate pressure and evaporated in the economiser heat exchanger, where it subcools the main liquid flow; the vapour is injected into the intermediate port of the compressors, so that compression takes place in two stages within one compressor.</translation>
    </message>
    <message>
        <source>Short description of the Tavrin QVI ECO system configuration, 2nd paragraph.</source>
        <translation>The subcooled liquid raises the specific cooling capacity of the evaporators, while the injected vapour is compressed only from the intermediate pressure. This lowers the power consumption and the discharge temperature and keeps the system efficient at high ambient temperatures without a separate group of parallel compressors.</translation>
    </message>
    <message>
        <source>Short description of the Tavrin QVI Flashtank system configuration, 1st paragraph.</source>
        <translation>In this configuration the high-pressure valve expands the refrigerant from the gas cooler into a flash tank at intermediate pressure. The flash gas separated in the tank is not throttled to the suction pressure but injected into the intermediate port of the MT scroll compressors with vapour injection (QVI).</translation>
    </message>
    <message>
        <source>Short description of the Tavrin QVI Flashtank system configuration, 2nd paragraph.</source>
        <translation>The saturated liquid from the flash tank feeds the MT and LT evaporators. As in a two-stage system with an open intermediate vessel, the flash gas is compressed only from the intermediate pressure, which improves the COP at high ambient temperatures; the pressure of the flash tank follows from the injection pressure of the compressors.</translation>
    </message>
    <message>
        <source>Slightly longer description of the Condensing Unit system configuration, which should have space for about 1500 characters needed in some languages, 1st paragraph.</source>
        <translation>The condensing unit configuration combines compact CO2 condensing units, each with its own compressors, gas cooler and high-pressure control, for small shops, convenience stores and decentralised installations. The MT units serve the medium-temperature evaporators directly and take up the discharge of the LT units that serve the low-temperature evaporators, as in a booster. The MT units use scroll compressors with vapour injection (QVI) and a flash tank at intermediate pressure, so that the flash gas is compressed only from the intermediate pressure.</translation>
    </message>
    <message>
        <source>Slightly longer description of the Condensing Unit system configuration, which should have space for about 1500 characters needed in some languages, 2nd paragraph.</source>
        <translation>The number and size of the units are chosen so that their total capacity covers the design load with units running at variable and at fixed speed; the program reports the weighted, minimum and maximum capacity and the selected units. Part load is covered by the speed range of the inverter-driven compressors; below it the units cycle on and off, which the seasonal calculation takes into account with a degradation factor.</translation>
    </message>
    <message>
        <source>invalid ID, not used.</source>
        <translation>invalid ID, not used.</translation>
    </message>
    <message>
        <source>basic cycle</source>
        <translation>basic cycle</translation>
    </message>
    <message>
        <source>hot gas bypass</source>
        <translation>hot gas bypass</translation>
    </message>
    <message>
        <source>heat reclaim</source>
        <translation>heat reclaim</translation>
    </message>
    <message>
        <source>liquid injection</source>
        <translation>liquid injection</translation>
    </message>
    <message>
        <source>LT desuperheater</source>
        <translation>LT desuperheater</translation>
    </message>
    <message>
        <source>LT suction internal heat exchanger</source>
        <translation>LT suction internal heat exchanger</translation>
    </message>
    <message>
        <source>LT suction line completion</source>
        <translation>LT suction line completion</translation>
    </message>
    <message>
        <source>inverter for PC1</source>
        <translation>inverter for PC1</translation>
    </message>
    <message>
        <source>inverter for MT1</source>
        <translation>inverter for MT1</translation>
    </message>
    <message>
        <source>inverter for LT1</source>
        <translation>inverter for LT1</translation>
    </message>
    <message>
        <source>scroll compressor AC1</source>
        <translation>scroll compressor AC1</translation>
    </message>
    <message>
        <source>scroll compressor AC2</source>
        <translation>scroll compressor AC2</translation>
    </message>
    <message>
        <source>reciprocating compressor AC1</source>
        <translation>reciprocating compressor AC1</translation>
    </message>
    <message>
        <source>reciprocating compressor AC2</source>
        <translation>reciprocating compressor AC2</translation>
    </message>
    <message>
        <source>scroll compressor PC1</source>
        <translation>scroll compressor PC1</translation>
    </message>
    <message>
        <source>scroll compressor PC2</source>
        <translation>scroll compressor PC2</translation>
    </message>
    <message>
        <source>reciprocating compressor PC1</source>
        <translation>reciprocating compressor PC1</translation>
    </message>
    <message>
        <source>reciprocating compressor PC2</source>
        <translation>reciprocating compressor PC2</translation>
    </message>
    <message>
        <source>scroll compressor MT1</source>
        <translation>scroll compressor MT1</translation>
    </message>
    <message>
        <source>scroll compressor MT2</source>
        <translation>scroll compressor MT2</translation>
    </message>
    <message>
        <source>scroll compressor MT3</source>
        <translation>scroll compressor MT3</translation>
    </message>
    <message>
        <source>scroll compressor MT4</source>
        <translation>scroll compressor MT4</translation>
    </message>
    <message>
        <source>scroll compressor MT5</source>
        <translation>scroll compressor MT5</translation>
    </message>
    <message>
        <source>scroll compressor MT6</source>
        <translation>scroll compressor MT6</translation>
    </message>
    <message>
        <source>QVI scroll compressor MT1</source>
        <translation>QVI scroll compressor MT1</translation>
    </message>
    <message>
        <source>QVI scroll compressor MT2</source>
        <translation>QVI scroll compressor MT2</translation>
    </message>
    <message>
        <source>QVI scroll compressor MT3</source>
        <translation>QVI scroll compressor MT3</translation>
    </message>
    <message>
        <source>QVI scroll compressor MT4</source>
        <translation>QVI scroll compressor MT4</translation>
    </message>
    <message>
        <source>QVI scroll compressor MT5</source>
        <translation>QVI scroll compressor MT5</translation>
    </message>
    <message>
        <source>QVI scroll compressor MT6</source>
        <translation>QVI scroll compressor MT6</translation>
    </message>
    <message>
        <source>reciprocating compressor MT1</source>
        <translation>reciprocating compressor MT1</translation>
    </message>
    <message>
        <source>reciprocating compressor MT2</source>
        <translation>reciprocating compressor MT2</translation>
    </message>
    <message>
        <source>reciprocating compressor MT3</source>
        <translation>reciprocating compressor MT3</translation>
    </message>
    <message>
        <source>reciprocating compressor MT4</source>
        <translation>reciprocating compressor MT4</translation>
    </message>
    <message>
        <source>reciprocating compressor MT5</source>
        <translation>reciprocating compressor MT5</translation>
    </message>
    <message>
        <source>reciprocating compressor MT6</source>
        <translation>reciprocating compressor MT6</translation>
    </message>
    <message>
        <source>scroll compressor LT1</source>
        <translation>scroll compressor LT1</translation>
    </message>
    <message>
        <source>scroll compressor LT2</source>
        <translation>scroll compressor LT2</translation>
    </message>
    <message>
        <source>scroll compressor LT3</source>
        <translation>scroll compressor LT3</translation>
    </message>
    <message>
        <source>scroll compressor LT4</source>
        <translation>scroll compressor LT4</translation>
    </message>
    <message>
        <source>scroll compressor LT5</source>
        <translation>scroll compressor LT5</translation>
    </message>
    <message>
        <source>reciprocating compressor LT1</source>
        <translation>reciprocating compressor LT1</translation>
    </message>
    <message>
        <source>reciprocating compressor LT2</source>
        <translation>reciprocating compressor LT2</translation>
    </message>
    <message>
        <source>reciprocating compressor LT3</source>
        <translation>reciprocating compressor LT3</translation>
    </message>
    <message>
        <source>reciprocating compressor LT4</source>
        <translation>reciprocating compressor LT4</translation>
    </message>
    <message>
        <source>reciprocating compressor LT5</source>
        <translation>reciprocating compressor LT5</translation>
    </message>
    <message>
        <source>air conditioning load</source>
        <translation>air conditioning load</translation>
    </message>
    <message>
        <source>economizer heat exchanger</source>
        <translation>economizer heat exchanger</translation>
    </message>
    <message>
        <source>QVI cycle with flash tank</source>
        <translation>QVI cycle with flash tank</translation>
    </message>
    <message>
        <source>Short description</source>
        <translation>Short description</translation>
    </message>
    <message>
        <source>The hot compressor discharge gas passes through a heat exchanger before entering the gas cooler.</source>
        <translation>The hot compressor discharge gas passes through a heat exchanger before entering the gas cooler.</translation>
    </message>
    <message>
        <source>The MT suction temperature is reduced by adding liquid refrigerant to the LT discharge.</source>
        <translation>The MT suction temperature is reduced by adding liquid refrigerant to the LT discharge.</translation>
    </message>
    <message>
        <source>The LT discharge passes through a heat exchanger before reaching the MT suction line.</source>
        <translation>The LT discharge passes through a heat exchanger before reaching the MT suction line.</translation>
    </message>
    <message>
        <source>The LT suction line exchanges heat with the refrigerant going to the LT expansion valve.</source>
        <translation>The LT suction line exchanges heat with the refrigerant going to the LT expansion valve.</translation>
    </message>
    <message>
        <source>An air conditioning heat exchanger is present in the system.</source>
        <translation>An air conditioning heat exchanger is present in the system.</translation>
    </message>
    <message>
        <source>An economizer heat exchanger is mounted after the gas cooler.</source>
        <translation>An economizer heat exchanger is mounted after the gas cooler.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>An unexpected error occurred.</translation>
    </message>
    <message>
        <source>A refrigerant property error occurred.</source>
        <translation>A refrigerant property error occurred.</translation>
    </message>
    <message>
        <source>The calculation project could not be found.</source>
        <translation>The calculation project could not be found.</translation>
    </message>
    <message>
        <source>The calculation element could not be found.</source>
        <translation>The calculation element could not be found.</translation>
    </message>
    <message>
        <source>The calculation element limit has been reached.</source>
        <translation>The calculation element limit has been reached.</translation>
    </message>
    <message>
        <source>Invalid stage settings.</source>
        <translation>Invalid stage settings.</translation>
    </message>
    <message>
        <source>Too low gas cooler capacity or condenser capacity.</source>
        <translation>Too low gas cooler capacity or condenser capacity.</translation>
    </message>
    <message>
        <source>One of the calculation stages is empty.</source>
        <translation>One of the calculation stages is empty.</translation>
    </message>
    <message>
        <source>Invalid system type encountered.</source>
        <translation>Invalid system type encountered.</translation>
    </message>
    <message>
        <source>Pressure levels in system incorrect.</source>
        <translation>Pressure levels in system incorrect.</translation>
    </message>
    <message>
        <source>Conditions out of range for one or more compressors.</source>
        <translation>Conditions out of range for one or more compressors.</translation>
    </message>
    <message>
        <source>Unknown error code received.</source>
        <translation>Unknown error code received.</translation>
    </message>
    <message>
        <source>Error in communicating with component data library.</source>
        <translation>Error in communicating with component data library.</translation>
    </message>
    <message>
        <source>Too low compressor capacity detected.</source>
        <translation>Too low compressor capacity detected.</translation>
    </message>
    <message>
        <source>Could not find the high-side operating temperature, please check condenser or flash tank settings.</source>
        <translation>Could not find the high-side operating temperature, please check condenser or flash tank settings.</translation>
    </message>
    <message>
        <source>Could not find the low-side operating temperature, please check evaporator or flash tank settings.</source>
        <translation>Could not find the low-side operating temperature, please check evaporator or flash tank settings.</translation>
    </message>
    <message>
        <source>Flashing conditions occurred in one of the liquid lines, please check subcooling settings.</source>
        <translation>Flashing conditions occurred in one of the liquid lines, please check subcooling settings.</translation>
    </message>
    <message>
        <source>Too low superheat. Calculation done with artificial internal heat exchanger, please check your operating conditions.</source>
        <translation>Too low superheat. Calculation done with artificial internal heat exchanger, please check your operating conditions.</translation>
    </message>
    <message>
        <source>Operating conditions do not match compressor envelopes, please check your settings.</source>
        <translation>Operating conditions do not match compressor envelopes, please check your settings.</translation>
    </message>
    <message>
        <source>Operating conditions with too low superheat detected, please check your superheat settings.</source>
        <translation>Operating conditions with too low superheat detected, please check your superheat settings.</translation>
    </message>
    <message>
        <source>Compressor pack cycling on-off. Performance penalty will be applied in seasonal calculation.</source>
        <translation>Compressor pack cycling on-off. Performance penalty will be applied in seasonal calculation.</translation>
    </message>
    <message>
        <source>Injection pressure limited. Bypass valve opened, or economizer pinch temperature decreased.</source>
        <translation>Injection pressure limited. Bypass valve opened, or economizer pinch temperature decreased.</translation>
    </message>
    <message>
        <source>As Medium Temperature pack cycles on off, results are estimated from nearest capacity step, and may be inaccurate.</source>
        <translation>As Medium Temperature pack cycles on off, results are estimated from nearest capacity step, and may be inaccurate.</translation>
    </message>
    <message>
        <source>Flash tank pressure changed. Please check evaporator or flash tank settings.</source>
        <translation>Flash tank pressure changed. Please check evaporator or flash tank settings.</translation>
    </message>
    <message>
        <source>Discharge temperature of one or more compressors higher than requested limit. Please check your operating conditions.</source>
        <translation>Discharge temperature of one or more compressors higher than requested limit. Please check your operating conditions.</translation>
    </message>
    <message>
        <source>Compressor speed changed. Please check requested compressor speed and your operating conditions.</source>
        <translation>Compressor speed changed. Please check requested compressor speed and your operating conditions.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Element is disabled due to the selected cycle layout.</source>
        <translation>Element is disabled due to the selected cycle layout.</translation>
    </message>
    <message>
        <source>Element is disabled due to the selected control strategy.</source>
        <translation>Element is disabled due to the selected control strategy.</translation>
    </message>
    <message>
        <source>unknown calculation type</source>
        <translation>unknown calculation type</translation>
    </message>
    <message>
        <source>No description available.</source>
        <translation>No description available.</translation>
    </message>
    <message>
        <source>Unknown cycle solver warning: %1.</source>
        <translation>Unknown cycle solver warning: %1.</translation>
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
        <translation>Unknown cycle type</translation>
    </message>
    <message>
        <source>SI units</source>
        <translation>SI units</translation>
    </message>
    <message>
        <source>Metric units</source>
        <translation>Metric units</translation>
    </message>
    <message>
        <source>Imperial units</source>
        <translation>Imperial units</translation>
    </message>
    <message>
        <source>Unknown unit system</source>
        <translation>Unknown unit system</translation>
    </message>
</context>
<context>
    <name>QUnitSystem</name>
    <message>
        <source>none</source>
        <comment>Label for quantity NONE</comment>
        <translation>none</translation>
    </message>
    <message>
        <source>vapour quality</source>
        <comment>Label for quantity VAPOUR_QUALITY</comment>
        <translation>vapour quality</translation>
    </message>
    <message>
        <source>temperature difference</source>
        <comment>Label for quantity TEMPERATURE_DIFFERENCE</comment>
        <translation>temperature difference</translation>
    </message>
    <message>
        <source>temperature</source>
        <comment>Label for quantity TEMPERATURE</comment>
        <translation>temperature</translation>
    </message>
    <message>
        <source>pressure difference</source>
        <comment>Label for quantity PRESSURE_DIFFERENCE</comment>
        <translation>pressure difference</translation>
    </message>
    <message>
        <source>pressure</source>
        <comment>Label for quantity PRESSURE</comment>
        <translation>pressure</translation>
    </message>
    <message>
        <source>thermal power</source>
        <comment>Label for quantity THERMAL_POWER</comment>
        <translation>thermal power</translation>
    </message>
    <message>
        <source>thermal energy</source>
        <comment>Label for quantity THERMAL_ENERGY</comment>
        <translation>thermal energy</translation>
    </message>
    <message>
        <source>electrical power</source>
        <comment>Label for quantity ELECTRICAL_POWER</comment>
        <translation>electrical power</translation>
    </message>
    <message>
        <source>electrical energy</source>
        <comment>Label for quantity ELECTRICAL_ENERGY</comment>
        <translation>electrical energy</translation>
    </message>
    <message>
        <source>mass flow rate</source>
        <comment>Label for quantity MASS_FLOW_RATE</comment>
        <translation>mass flow rate</translation>
    </message>
    <message>
        <source>mass</source>
        <comment>Label for quantity MASS</comment>
        <translation>mass</translation>
    </message>
    <message>
        <source>volume flow rate</source>
        <comment>Label for quantity VOLUME_FLOW_RATE</comment>
        <translation>volume flow rate</translation>
    </message>
    <message>
        <source>volume</source>
        <comment>Label for quantity VOLUME</comment>
        <translation>volume</translation>
    </message>
    <message>
        <source>acceleration</source>
        <comment>Label for quantity ACCELERATION</comment>
        <translation>acceleration</translation>
    </message>
    <message>
        <source>velocity</source>
        <comment>Label for quantity VELOCITY</comment>
        <translation>velocity</translation>
    </message>
    <message>
        <source>length</source>
        <comment>Label for quantity LENGTH</comment>
        <translation>length</translation>
    </message>
    <message>
        <source>area</source>
        <comment>Label for quantity AREA</comment>
        <translation>area</translation>
    </message>
    <message>
        <source>rotational speed</source>
        <comment>Label for quantity ROTATIONAL_SPEED</comment>
        <translation>rotational speed</translation>
    </message>
    <message>
        <source>rotations per minute</source>
        <comment>Label for quantity ROTATIONS_PER_MINUTE</comment>
        <translation>rotations per minute</translation>
    </message>
    <message>
        <source>density</source>
        <comment>Label for quantity DENSITY</comment>
        <translation>density</translation>
    </message>
    <message>
        <source>specific volume</source>
        <comment>Label for quantity SPECIFIC_VOLUME</comment>
        <translation>specific volume</translation>
    </message>
    <message>
        <source>internal energy</source>
        <comment>Label for quantity INTERNAL_ENERGY</comment>
        <translation>internal energy</translation>
    </message>
    <message>
        <source>specific internal energy</source>
        <comment>Label for quantity SPECIFIC_INTERNAL_ENERGY</comment>
        <translation>specific internal energy</translation>
    </message>
    <message>
        <source>enthalpy</source>
        <comment>Label for quantity ENTHALPY</comment>
        <translation>enthalpy</translation>
    </message>
    <message>
        <source>specific enthalpy</source>
        <comment>Label for quantity SPECIFIC_ENTHALPY</comment>
        <translation>specific enthalpy</translation>
    </message>
    <message>
        <source>entropy</source>
        <comment>Label for quantity ENTROPY</comment>
        <translation>entropy</translation>
    </message>
    <message>
        <source>specific entropy</source>
        <comment>Label for quantity SPECIFIC_ENTROPY</comment>
        <translation>specific entropy</translation>
    </message>
    <message>
        <source>heat capacity</source>
        <comment>Label for quantity HEAT_CAPACITY</comment>
        <translation>heat capacity</translation>
    </message>
    <message>
        <source>specific heat capacity</source>
        <comment>Label for quantity SPECIFIC_HEAT_CAPACITY</comment>
        <translation>specific heat capacity</translation>
    </message>
    <message>
        <source>time</source>
        <comment>Label for quantity TIME_SECONDS</comment>
        <translation>time</translation>
    </message>
    <message>
        <source>time</source>
        <comment>Label for quantity TIME_MINUTES</comment>
        <translation>time</translation>
    </message>
    <message>
        <source>time</source>
        <comment>Label for quantity TIME_HOURS</comment>
        <translation>time</translation>
    </message>
    <message>
        <source>unknown quantity</source>
        <comment>Label for quantity UNKNOWN_QUANTITY</comment>
        <translation>unknown quantity</translation>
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
        <translation>N/A</translation>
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
        <translation>The %1 refrigeration capacity is negative, no plant can run at these conditions, please check the loads and temperatures</translation>
    </message>
    <message>
        <source>The %1 evaporator mass flow is negative, no plant can run at these conditions, please check the loads and temperatures</source>
        <translation>The %1 evaporator mass flow is negative, no plant can run at these conditions, please check the loads and temperatures</translation>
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
        <translation>Version mismatch detected</translation>
    </message>
    <message>
        <source>The loaded file %1 has been saved with a different version of the software. You are running %2 and the file was saved with %3. Please review the settings manually and contact the author of the file if you are in doubt about its integrity. You have three options:
 - OK to continue loading the file
 - Discard to load the defaults for this version
 - Cancel to keep your current settings</source>
        <comment>Message when loading a file that was saved with a different software version.</comment>
        <translation>The loaded file %1 has been saved with a different version of the software. You are running %2 and the file was saved with %3. Please review the settings manually and contact the author of the file if you are in doubt about its integrity. You have three options:
 - OK to continue loading the file
 - Discard to load the defaults for this version
 - Cancel to keep your current settings</translation>
    </message>
</context>
<context>
    <name>WelcomeWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>Welcome to the Vantor Glacimo</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Loading %1</source>
        <translation>Loading %1</translation>
    </message>
</context>
</TS>
