<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DisplayChoice</name>
    <message>
        <source>no Qt platform &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (the platforms there are: %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>%1 に書き込めません</source>
        <translation>Cannot write %1</translation>
    </message>
    <message>
        <source>Cannot write %1: the file is too large, over 1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THSVForm</name>
    <message>
        <source>Hue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample: text colour on background colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>情報</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>常に上に表示</source>
        <translation>Stay on top</translation>
    </message>
    <message>
        <source>RGBを小文字で表示</source>
        <translation>Lower-case code</translation>
    </message>
    <message>
        <source>ｳｨﾝﾄﾞｳの位置を保存</source>
        <translation>Remember position</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>RGBの各成分を16進数で表示</source>
        <translation>RGB in hexadecimal</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPortalPicker</name>
    <message>
        <source>The desktop portal could not pick a colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No colour picker answered: the desktop portal (%1) is not available in this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop portal could not pick a colour: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSampleMenu</name>
    <message>
        <source>Contrast %1:1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AA large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAA large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text colour %1 on background colour %2. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds no colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a colour: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard&apos;s text is too long to be a colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program holding the clipboard did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;aste colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pick from screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;ecent colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear recent colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &amp;background colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &amp;text colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation></translation>
    </message>
    <message>
        <source>≈ %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Make it pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, %3:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no colour reaches %2:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;See as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>protanopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>achromatopsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text colour is near %1, the background colour near %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown as %1 sees it: text colour %2 on background colour %3. %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, as %2 sees it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TScreenPicker</name>
    <message>
        <source>The screen could not be read at that point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program holds the pointer or the keyboard, so no colour can be picked now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TValueUnit</name>
    <message numerus="yes">
        <source>%n degrees</source>
        <translation>
            <numerusform>%n degree</numerusform>
            <numerusform>%n degrees</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A percentage read by a screen reader; %1 is the number, 37.5 or 75.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>tintora: cannot write to standard output: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tintora: no colour reaches %1 (%2:1) against %3
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
