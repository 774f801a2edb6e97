<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DisplayChoice</name>
    <message>
        <source>no Qt platform &quot;%1&quot;</source>
        <translation>keine Qt-Plattform &quot;%1&quot;</translation>
    </message>
    <message>
        <source> (the platforms there are: %1)</source>
        <translation> (vorhandene Plattformen: %1)</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>%1 に書き込めません</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot write %1: the file is too large, over 1 MiB</source>
        <translation>%1 kann nicht geschrieben werden: die Datei ist zu groß, über 1 MiB</translation>
    </message>
</context>
<context>
    <name>THSVForm</name>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hellwert</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Colour code</source>
        <translation>Farbcode</translation>
    </message>
    <message>
        <source>Sample: text colour on background colour</source>
        <translation>Muster: Textfarbe auf Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Mail address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>情報</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>常に上に表示</source>
        <translation>Immer oben</translation>
    </message>
    <message>
        <source>RGBを小文字で表示</source>
        <translation>Code in Kleinschrift</translation>
    </message>
    <message>
        <source>ｳｨﾝﾄﾞｳの位置を保存</source>
        <translation>Position merken</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>RGBの各成分を16進数で表示</source>
        <translation>RGB hexadezimal</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>Grad</translation>
    </message>
</context>
<context>
    <name>TPortalPicker</name>
    <message>
        <source>The desktop portal could not pick a colour.</source>
        <translation>Das Desktop-Portal konnte keine Farbe aufnehmen.</translation>
    </message>
    <message>
        <source>No colour picker answered: the desktop portal (%1) is not available in this session.</source>
        <translation>Keine Farbauswahl hat geantwortet: Das Desktop-Portal (%1) ist in dieser Sitzung nicht verfügbar.</translation>
    </message>
    <message>
        <source>The desktop portal could not pick a colour: %1.</source>
        <translation>Das Desktop-Portal konnte keine Farbe aufnehmen: %1.</translation>
    </message>
</context>
<context>
    <name>TSampleMenu</name>
    <message>
        <source>Contrast %1:1 (%2)</source>
        <translation>Kontrast %1:1 (%2)</translation>
    </message>
    <message>
        <source>no level</source>
        <translation>keine Stufe</translation>
    </message>
    <message>
        <source>AA large</source>
        <translation>AA groß</translation>
    </message>
    <message>
        <source>AAA large</source>
        <translation>AAA groß</translation>
    </message>
    <message>
        <source>Text colour %1 on background colour %2. %3</source>
        <translation>Textfarbe %1 auf Hintergrundfarbe %2. %3</translation>
    </message>
    <message>
        <source>AA</source>
        <translation>AA</translation>
    </message>
    <message>
        <source>AAA</source>
        <translation>AAA</translation>
    </message>
    <message>
        <source>The clipboard holds no colour.</source>
        <translation>Die Zwischenablage enthält keine Farbe.</translation>
    </message>
    <message>
        <source>Not a colour: %1</source>
        <translation>Keine Farbe: %1</translation>
    </message>
    <message>
        <source>The clipboard&apos;s text is too long to be a colour.</source>
        <translation>Der Text in der Zwischenablage ist zu lang für eine Farbe.</translation>
    </message>
    <message>
        <source>The program holding the clipboard did not answer.</source>
        <translation>Das Programm, dem die Zwischenablage gehört, hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation>Farbe %1</translation>
    </message>
    <message>
        <source>&amp;Copy %1</source>
        <translation>%1 &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;%1</source>
        <translation>&amp;%1 kopieren</translation>
    </message>
    <message>
        <source>P&amp;aste colour</source>
        <translation>Farbe &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Pick from screen</source>
        <translation>Vom Bildschirm &amp;aufnehmen</translation>
    </message>
    <message>
        <source>R&amp;ecent colours</source>
        <translation>&amp;Letzte Farben</translation>
    </message>
    <message>
        <source>&amp;Clear recent colours</source>
        <translation>Letzte Farben &amp;löschen</translation>
    </message>
    <message>
        <source>Edit &amp;background colour</source>
        <translation>Hinter&amp;grundfarbe bearbeiten</translation>
    </message>
    <message>
        <source>Edit &amp;text colour</source>
        <translation>&amp;Textfarbe bearbeiten</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Strg+Umschalt+C</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Strg+V</translation>
    </message>
    <message>
        <source>≈ %1</source>
        <translation>≈ %1</translation>
    </message>
    <message>
        <source>&amp;Make it pass</source>
        <translation>&amp;Mindestkontrast erreichen</translation>
    </message>
    <message>
        <source>%1: %2, %3:1</source>
        <translation>%1: %2, %3:1</translation>
    </message>
    <message>
        <source>%1: no colour reaches %2:1</source>
        <translation>%1: keine Farbe erreicht %2:1</translation>
    </message>
    <message>
        <source>&amp;See as</source>
        <translation>&amp;Sehen wie bei</translation>
    </message>
    <message>
        <source>protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation>Deuteranopie</translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>achromatopsia</source>
        <translation>Achromatopsie</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normalem Farbsehen</translation>
    </message>
    <message>
        <source>The text colour is near %1, the background colour near %2.</source>
        <translation>Die Textfarbe liegt nahe %1, die Hintergrundfarbe nahe %2.</translation>
    </message>
    <message>
        <source>Shown as %1 sees it: text colour %2 on background colour %3. %4</source>
        <translation>Gezeigt wie bei %1 gesehen: Textfarbe %2 auf Hintergrundfarbe %3. %4</translation>
    </message>
    <message>
        <source>%1, as %2 sees it</source>
        <translation>%1, wie bei %2 gesehen</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>TScreenPicker</name>
    <message>
        <source>The screen could not be read at that point.</source>
        <translation>Der Bildschirm konnte an dieser Stelle nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Pick a colour</source>
        <translation>Farbe aufnehmen</translation>
    </message>
    <message>
        <source>Another program holds the pointer or the keyboard, so no colour can be picked now.</source>
        <translation>Ein anderes Programm hält den Zeiger oder die Tastatur, daher kann jetzt keine Farbe aufgenommen werden.</translation>
    </message>
</context>
<context>
    <name>TValueUnit</name>
    <message numerus="yes">
        <source>%n degrees</source>
        <translation>
            <numerusform>%n Grad</numerusform>
            <numerusform>%n Grad</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A percentage read by a screen reader; %1 is the number, 37.5 or 75.</extracomment>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>tintora: cannot write to standard output: %1
</source>
        <translation>tintora: kann nicht auf die Standardausgabe schreiben: %1
</translation>
    </message>
    <message>
        <source>tintora: no colour reaches %1 (%2:1) against %3
</source>
        <translation>tintora: keine Farbe erreicht %1 (%2:1) gegen %3
</translation>
    </message>
</context>
</TS>
