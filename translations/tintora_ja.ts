<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>DisplayChoice</name>
    <message>
        <source>no Qt platform &quot;%1&quot;</source>
        <translation>Qt のプラットフォーム &quot;%1&quot; はありません</translation>
    </message>
    <message>
        <source> (the platforms there are: %1)</source>
        <translation>(あるプラットフォーム: %1)</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>%1 に書き込めません</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>Cannot write %1: the file is too large, over 1 MiB</source>
        <translation>%1 に書き込めません: ファイルが大きすぎます (1 MiB 超)</translation>
    </message>
</context>
<context>
    <name>THSVForm</name>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>明度</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Colour code</source>
        <translation>カラーコード</translation>
    </message>
    <message>
        <source>Sample: text colour on background colour</source>
        <translation>見本: 背景色の上の文字色</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>ウェブページ</translation>
    </message>
    <message>
        <source>Mail address</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Text Color</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>情報</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>常に上に表示</source>
        <translation>常に上に表示</translation>
    </message>
    <message>
        <source>RGBを小文字で表示</source>
        <translation>RGBを小文字で表示</translation>
    </message>
    <message>
        <source>ｳｨﾝﾄﾞｳの位置を保存</source>
        <translation>ｳｨﾝﾄﾞｳの位置を保存</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>RGBの各成分を16進数で表示</source>
        <translation>RGBの各成分を16進数で表示</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>度</translation>
    </message>
</context>
<context>
    <name>TPortalPicker</name>
    <message>
        <source>The desktop portal could not pick a colour.</source>
        <translation>デスクトップポータルで色を取得できませんでした。</translation>
    </message>
    <message>
        <source>No colour picker answered: the desktop portal (%1) is not available in this session.</source>
        <translation>色を取得できません: このセッションではデスクトップポータル (%1) を利用できません。</translation>
    </message>
    <message>
        <source>The desktop portal could not pick a colour: %1.</source>
        <translation>デスクトップポータルで色を取得できませんでした: %1。</translation>
    </message>
</context>
<context>
    <name>TSampleMenu</name>
    <message>
        <source>Contrast %1:1 (%2)</source>
        <translation>コントラスト %1:1 (%2)</translation>
    </message>
    <message>
        <source>no level</source>
        <translation>基準なし</translation>
    </message>
    <message>
        <source>AA large</source>
        <translation>AA 大きな文字</translation>
    </message>
    <message>
        <source>AAA large</source>
        <translation>AAA 大きな文字</translation>
    </message>
    <message>
        <source>Text colour %1 on background colour %2. %3</source>
        <translation>背景色 %2 の上の文字色 %1。%3</translation>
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
        <translation>クリップボードに色がありません。</translation>
    </message>
    <message>
        <source>Not a colour: %1</source>
        <translation>色ではありません: %1</translation>
    </message>
    <message>
        <source>The clipboard&apos;s text is too long to be a colour.</source>
        <translation>クリップボードのテキストは色としては長すぎます。</translation>
    </message>
    <message>
        <source>The program holding the clipboard did not answer.</source>
        <translation>クリップボードを保持しているプログラムが応答しませんでした。</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation>色 %1</translation>
    </message>
    <message>
        <source>&amp;Copy %1</source>
        <translation>%1 をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copy &amp;%1</source>
        <translation>&amp;%1 をコピー</translation>
    </message>
    <message>
        <source>P&amp;aste colour</source>
        <translation>色を貼り付け(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Pick from screen</source>
        <translation>画面から色を取得(&amp;P)</translation>
    </message>
    <message>
        <source>R&amp;ecent colours</source>
        <translation>最近の色(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Clear recent colours</source>
        <translation>最近の色を消去(&amp;C)</translation>
    </message>
    <message>
        <source>Edit &amp;background colour</source>
        <translation>背景色を編集(&amp;B)</translation>
    </message>
    <message>
        <source>Edit &amp;text colour</source>
        <translation>文字色を編集(&amp;T)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>≈ %1</source>
        <translation>≈ %1</translation>
    </message>
    <message>
        <source>&amp;Make it pass</source>
        <translation>基準を満たす色(&amp;M)</translation>
    </message>
    <message>
        <source>%1: %2, %3:1</source>
        <translation>%1: %2、%3:1</translation>
    </message>
    <message>
        <source>%1: no colour reaches %2:1</source>
        <translation>%1: %2:1 に届く色はありません</translation>
    </message>
    <message>
        <source>&amp;See as</source>
        <translation>色覚シミュレーション(&amp;S)</translation>
    </message>
    <message>
        <source>protanopia</source>
        <translation>1型2色覚</translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation>2型2色覚</translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation>3型2色覚</translation>
    </message>
    <message>
        <source>achromatopsia</source>
        <translation>1色覚</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>一般色覚</translation>
    </message>
    <message>
        <source>The text colour is near %1, the background colour near %2.</source>
        <translation>文字色は %1、背景色は %2 に近い色です。</translation>
    </message>
    <message>
        <source>Shown as %1 sees it: text colour %2 on background colour %3. %4</source>
        <translation>%1 の見え方で表示中: 背景色 %3 の上の文字色 %2。%4</translation>
    </message>
    <message>
        <source>%1, as %2 sees it</source>
        <translation>%1 (%2 の見え方)</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
</context>
<context>
    <name>TScreenPicker</name>
    <message>
        <source>The screen could not be read at that point.</source>
        <translation>その位置の画面を読み取れませんでした。</translation>
    </message>
    <message>
        <source>Pick a colour</source>
        <translation>色を拾う</translation>
    </message>
    <message>
        <source>Another program holds the pointer or the keyboard, so no colour can be picked now.</source>
        <translation>ほかのプログラムがポインターまたはキーボードを占有しているため、今は色を取得できません。</translation>
    </message>
</context>
<context>
    <name>TValueUnit</name>
    <message numerus="yes">
        <source>%n degrees</source>
        <translation>
            <numerusform>%n 度</numerusform>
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
        <translation>tintora: 標準出力に書き込めません: %1
</translation>
    </message>
    <message>
        <source>tintora: no colour reaches %1 (%2:1) against %3
</source>
        <translation>tintora: %3 に対して %1 (%2:1) に達する色はありません
</translation>
    </message>
</context>
</TS>
