#include "platform/widgets/ControlStyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>
#include <vector>

#include "platform/widgets/Edits.h"
#include "platform/widgets/Sliders.h"

namespace {

// Everything the look of a cached part depends on.
struct TPartKey {
    int part = 0;
    QSize size;
    qreal ratio = 1;
    quint64 state = 0;     // style state, and the parts pressed or hovered
    qint64 palette = 0;    // QPalette::cacheKey: any change of a colour changes it
    int group = 0;         // the palette's colour group in use
    quint64 details = 0;   // what else the part looks at
    qint64 position = 0;
    bool operator==(const TPartKey&) const = default;
};

enum { ptFieldPanel = 1, ptScrollBarStill, ptTrackChannel };

// Parts finished once and then only copied. Opaque images, filled with the
// colour behind the part before the part is drawn onto them, so that a copy
// gives the same pixels as drawing the part in place. A handful of sizes and
// states exist; the oldest entry goes when the cache is full.
class TPartCache {
public:
    template <class Draw>
    const QImage& Get(const TPartKey& key, const QColor& behind, Draw draw) {
        for (auto it = FParts.rbegin(); it != FParts.rend(); ++it)
            if (it->first == key) return it->second;
        if (FParts.size() >= kCapacity) FParts.erase(FParts.begin());
        QImage pixels(key.size * key.ratio, QImage::Format_RGB32);
        pixels.setDevicePixelRatio(key.ratio);
        pixels.fill(behind);
        QPainter painter(&pixels);
        draw(&painter);
        painter.end();
        FParts.emplace_back(key, std::move(pixels));
        return FParts.back().second;
    }

private:
    static constexpr std::size_t kCapacity = 64;
    std::vector<std::pair<TPartKey, QImage>> FParts;
};

// Whether a part can be finished on an opaque image in the colour behind it.
// Only at whole device pixel ratios: at 1.25 a part's edges fall inside
// device pixels, and no image of whole pixels copied to its place covers
// exactly what drawing in place covers (a column would stay unpainted).
bool Cacheable(const QStyleOption* option, const QPainter* painter) {
    const QBrush& behind = option->palette.window();
    const qreal ratio = painter->device()->devicePixelRatio();
    return behind.style() == Qt::SolidPattern && behind.isOpaque() && !option->rect.isEmpty() &&
           painter->transform().type() <= QTransform::TxTranslate && ratio == std::floor(ratio);
}

TPartKey KeyOf(int part, const QStyleOption* option, const QPainter* painter) {
    TPartKey key;
    key.part = part;
    key.size = option->rect.size();
    key.ratio = painter->device()->devicePixelRatio();
    key.state = static_cast<quint64>(option->state);
    key.palette = option->palette.cacheKey();
    key.group = static_cast<int>(option->palette.currentColorGroup());
    key.details = static_cast<quint64>(option->direction);
    return key;
}

class TControlStyle : public QProxyStyle {
public:
    explicit TControlStyle(QStyle* base) : QProxyStyle(base) {}

    // The controls drawn here cover their whole rectangle, so that nothing
    // below them is repainted with them. (Fusion's polish clears the
    // attribute for sliders and scroll bars; it is set again after it.)
    void polish(QWidget* widget) override {
        QProxyStyle::polish(widget);
        if (CoversItself(widget)) widget->setAttribute(Qt::WA_OpaquePaintEvent, true);
    }

    void unpolish(QWidget* widget) override {
        if (CoversItself(widget)) widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
        QProxyStyle::unpolish(widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        // The thumb of a scroll bar is a square as long as the bar is thick,
        // whatever its range and page step.
        if (metric == PM_ScrollBarSliderMin && option && qobject_cast<const TScrollBar*>(widget))
            return (option->state & State_Horizontal) ? option->rect.height() : option->rect.width();
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_PanelLineEdit && qobject_cast<const TMaskEdit*>(widget)) {
            DrawFieldPanel(option, painter, widget);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (control == CC_ScrollBar && qobject_cast<const TScrollBar*>(widget)) {
            if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
                DrawScrollBar(bar, painter, widget);
                return;
            }
        }
        if (control == CC_Slider && option->subControls == SC_SliderGroove && qobject_cast<const TTrackBar*>(widget)) {
            if (const auto* track = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
                DrawTrackChannel(track, painter, widget);
                return;
            }
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

private:
    static bool CoversItself(const QWidget* widget) {
        return qobject_cast<const TMaskEdit*>(widget) || qobject_cast<const TScrollBar*>(widget) ||
               qobject_cast<const TTrackBar*>(widget);
    }

    // The background and frame of a field, with the parent's colour in the
    // corners outside the frame, so that the field covers its whole
    // rectangle. They look the same at every paint of one size and state.
    void DrawFieldPanel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (!frame || !Cacheable(option, painter)) {
            painter->fillRect(option->rect, option->palette.window());
            QProxyStyle::drawPrimitive(PE_PanelLineEdit, option, painter, widget);
            return;
        }
        TPartKey key = KeyOf(ptFieldPanel, option, painter);
        key.details |= static_cast<quint64>(frame->lineWidth) << 8 | static_cast<quint64>(frame->midLineWidth) << 24 |
                       static_cast<quint64>(frame->features) << 40;
        const QImage& pixels = FParts.Get(key, option->palette.window().color(), [&](QPainter* p) {
            QStyleOptionFrame placed = *frame;
            placed.rect = QRect(QPoint(0, 0), option->rect.size());
            QProxyStyle::drawPrimitive(PE_PanelLineEdit, &placed, p, widget);
        });
        painter->drawImage(option->rect.topLeft(), pixels);
    }

    // A scroll bar covers its whole rectangle. The channel and the arrow
    // buttons stay as they are while the thumb moves: they are finished once
    // per size and state and copied, and only the thumb is drawn at each
    // paint. (The channel's edge lines are long; drawn afresh, each one is
    // split over Qt's paint threads.) The style draws the buttons after the
    // thumb; a thumb that touches a button shares an edge line with it, and
    // the bar is then drawn whole, in the style's order.
    void DrawScrollBar(const QStyleOptionSlider* bar, QPainter* painter, const QWidget* widget) const {
        const SubControls still =
            bar->subControls & (SC_ScrollBarGroove | SC_ScrollBarAddPage | SC_ScrollBarSubPage |
                                SC_ScrollBarAddLine | SC_ScrollBarSubLine | SC_ScrollBarFirst | SC_ScrollBarLast);
        bool whole = !Cacheable(bar, painter) || styleHint(SH_ScrollBar_Transient, bar, widget);
        if (!whole && (bar->subControls & SC_ScrollBarSlider)) {
            const QRect around = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget).adjusted(-1, -1, 1, 1);
            for (const SubControl button : {SC_ScrollBarSubLine, SC_ScrollBarAddLine})
                if ((still & button) && around.intersects(subControlRect(CC_ScrollBar, bar, button, widget))) whole = true;
        }
        if (whole) {
            painter->fillRect(bar->rect, bar->palette.window());
            QProxyStyle::drawComplexControl(CC_ScrollBar, bar, painter, widget);
            return;
        }
        TPartKey key = KeyOf(ptScrollBarStill, bar, painter);
        key.state |= static_cast<quint64>(bar->activeSubControls) << 32;
        // The ends of the range, in case the style marks an arrow that
        // cannot move any further.
        key.details |= static_cast<quint64>(still) << 8 | static_cast<quint64>(bar->orientation) << 40 |
                       quint64(bar->sliderPosition <= bar->minimum) << 44 |
                       quint64(bar->sliderPosition >= bar->maximum) << 45 | quint64(bar->upsideDown) << 46;
        const QImage& pixels = FParts.Get(key, bar->palette.window().color(), [&](QPainter* p) {
            QStyleOptionSlider placed = *bar;
            placed.rect = QRect(QPoint(0, 0), bar->rect.size());
            placed.subControls = still;
            QProxyStyle::drawComplexControl(CC_ScrollBar, &placed, p, widget);
        });
        painter->drawImage(bar->rect.topLeft(), pixels);
        if (bar->subControls & SC_ScrollBarSlider) {
            QStyleOptionSlider thumb = *bar;
            thumb.subControls = SC_ScrollBarSlider;
            QProxyStyle::drawComplexControl(CC_ScrollBar, &thumb, painter, widget);
        }
    }

    // The channel of a track bar, drawn on its whole rectangle in the
    // parent's colour.
    void DrawTrackChannel(const QStyleOptionSlider* track, QPainter* painter, const QWidget* widget) const {
        if (!Cacheable(track, painter)) {
            painter->fillRect(track->rect, track->palette.window());
            QProxyStyle::drawComplexControl(CC_Slider, track, painter, widget);
            return;
        }
        TPartKey key = KeyOf(ptTrackChannel, track, painter);
        key.state |= static_cast<quint64>(track->activeSubControls) << 32;
        key.details |= static_cast<quint64>(track->orientation) << 8 | quint64(track->upsideDown) << 12 |
                       static_cast<quint64>(track->tickPosition) << 16 |
                       static_cast<quint64>(static_cast<quint32>(track->maximum - track->minimum)) << 24;
        key.position = static_cast<qint64>(track->sliderPosition) - track->minimum;
        const QImage& pixels = FParts.Get(key, track->palette.window().color(), [&](QPainter* p) {
            QStyleOptionSlider placed = *track;
            placed.rect = QRect(QPoint(0, 0), track->rect.size());
            QProxyStyle::drawComplexControl(CC_Slider, &placed, p, widget);
        });
        painter->drawImage(track->rect.topLeft(), pixels);
    }

    mutable TPartCache FParts;
};

}  // namespace

QStyle* ControlStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        // A copy of the application's style: the proxy takes its base over.
        style = new TControlStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}
