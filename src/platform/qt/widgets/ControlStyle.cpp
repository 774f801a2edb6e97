#include "platform/qt/widgets/ControlStyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>
#include <vector>

#include "platform/qt/widgets/Edits.h"
#include "platform/qt/widgets/Sliders.h"

namespace {

enum class TPart { FieldPanel = 1, ScrollBarStill, TrackChannel };

// Everything the look of a cached part depends on.
struct TPartKey {
    TPart Part = TPart::FieldPanel;
    QSize Size;
    qreal Ratio = 1;
    quint64 State = 0;    // style state, and the parts pressed or hovered
    qint64 Palette = 0;   // QPalette::cacheKey: any change of a colour changes it
    int Group = 0;        // the palette's colour group in use
    quint64 Details = 0;  // what else the part looks at
    qint64 Position = 0;
    bool operator==(const TPartKey&) const = default;
};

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
        QImage pixels(key.Size * key.Ratio, QImage::Format_RGB32);
        pixels.setDevicePixelRatio(key.Ratio);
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

TPartKey KeyOf(TPart part, const QStyleOption* option, const QPainter* painter) {
    TPartKey key;
    key.Part = part;
    key.Size = option->rect.size();
    key.Ratio = painter->device()->devicePixelRatio();
    key.State = static_cast<quint64>(option->state);
    key.Palette = option->palette.cacheKey();
    key.Group = static_cast<int>(option->palette.currentColorGroup());
    key.Details = static_cast<quint64>(option->direction);
    return key;
}

// The option of a part drawn at the origin of an image of its size.
template <class Option>
Option AtOrigin(const Option& option) {
    Option placed = option;
    placed.rect = QRect(QPoint(0, 0), option.rect.size());
    return placed;
}

// A part drawn in place over the colour behind it, covering the option's
// whole rectangle.
template <class Option, class Draw>
void DrawOverBackground(const Option& option, QPainter* painter, Draw draw) {
    painter->fillRect(option.rect, option.palette.window());
    draw(option, painter);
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
                DrawScrollBar(*bar, painter, widget);
                return;
            }
        }
        if (control == CC_Slider && option->subControls == SC_SliderGroove && qobject_cast<const TTrackBar*>(widget)) {
            if (const auto* track = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
                DrawTrackChannel(*track, painter, widget);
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

    // A part that covers the option's whole rectangle, copied from the pixels
    // finished for its key where they can be kept, else drawn in place.
    // `draw` draws the part for an option onto a painter.
    template <class Option, class Draw>
    void DrawCovering(const TPartKey& key, const Option& option, QPainter* painter, Draw draw) const {
        if (!Cacheable(&option, painter)) {
            DrawOverBackground(option, painter, draw);
            return;
        }
        const QImage& pixels =
            FParts.Get(key, option.palette.window().color(), [&](QPainter* p) { draw(AtOrigin(option), p); });
        painter->drawImage(option.rect.topLeft(), pixels);
    }

    // The background and frame of a field, with the parent's colour in the
    // corners outside the frame, so that the field covers its whole
    // rectangle. They look the same at every paint of one size and state.
    void DrawFieldPanel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
        const auto drawPanel = [&](const QStyleOption& placed, QPainter* p) {
            QProxyStyle::drawPrimitive(PE_PanelLineEdit, &placed, p, widget);
        };
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (!frame) {
            DrawOverBackground(*option, painter, drawPanel);
            return;
        }
        TPartKey key = KeyOf(TPart::FieldPanel, frame, painter);
        key.Details |= static_cast<quint64>(frame->lineWidth) << 8 | static_cast<quint64>(frame->midLineWidth) << 24 |
                       static_cast<quint64>(frame->features) << 40;
        DrawCovering(key, *frame, painter, drawPanel);
    }

    // A scroll bar covers its whole rectangle. The channel and the arrow
    // buttons stay as they are while the thumb moves: they are finished once
    // per size and state and copied, and only the thumb is drawn at each
    // paint. (The channel's edge lines are long; drawn afresh, each one is
    // split over Qt's paint threads.) The style draws the buttons after the
    // thumb; a thumb that touches a button shares an edge line with it, and
    // the bar is then drawn whole, in the style's order.
    void DrawScrollBar(const QStyleOptionSlider& bar, QPainter* painter, const QWidget* widget) const {
        const auto drawBar = [&](const QStyleOptionSlider& option, QPainter* p) {
            QProxyStyle::drawComplexControl(CC_ScrollBar, &option, p, widget);
        };
        QStyleOptionSlider still = bar;
        still.subControls &= SC_ScrollBarGroove | SC_ScrollBarAddPage | SC_ScrollBarSubPage | SC_ScrollBarAddLine |
                             SC_ScrollBarSubLine | SC_ScrollBarFirst | SC_ScrollBarLast;
        bool whole = !Cacheable(&bar, painter) || styleHint(SH_ScrollBar_Transient, &bar, widget);
        if (!whole && (bar.subControls & SC_ScrollBarSlider)) {
            const QRect around = subControlRect(CC_ScrollBar, &bar, SC_ScrollBarSlider, widget).adjusted(-1, -1, 1, 1);
            for (const SubControl button : {SC_ScrollBarSubLine, SC_ScrollBarAddLine})
                if ((still.subControls & button) &&
                    around.intersects(subControlRect(CC_ScrollBar, &bar, button, widget)))
                    whole = true;
        }
        if (whole) {
            DrawOverBackground(bar, painter, drawBar);
            return;
        }
        TPartKey key = KeyOf(TPart::ScrollBarStill, &bar, painter);
        key.State |= static_cast<quint64>(bar.activeSubControls) << 32;
        // The ends of the range, in case the style marks an arrow that
        // cannot move any further.
        key.Details |= static_cast<quint64>(still.subControls) << 8 | static_cast<quint64>(bar.orientation) << 40 |
                       quint64(bar.sliderPosition <= bar.minimum) << 44 |
                       quint64(bar.sliderPosition >= bar.maximum) << 45 | quint64(bar.upsideDown) << 46;
        DrawCovering(key, still, painter, drawBar);
        if (bar.subControls & SC_ScrollBarSlider) {
            QStyleOptionSlider thumb = bar;
            thumb.subControls = SC_ScrollBarSlider;
            drawBar(thumb, painter);
        }
    }

    // The channel of a track bar, drawn on its whole rectangle in the
    // parent's colour.
    void DrawTrackChannel(const QStyleOptionSlider& track, QPainter* painter, const QWidget* widget) const {
        TPartKey key = KeyOf(TPart::TrackChannel, &track, painter);
        key.State |= static_cast<quint64>(track.activeSubControls) << 32;
        key.Details |= static_cast<quint64>(track.orientation) << 8 | quint64(track.upsideDown) << 12 |
                       static_cast<quint64>(track.tickPosition) << 16 |
                       static_cast<quint64>(static_cast<quint32>(track.maximum - track.minimum)) << 24;
        key.Position = static_cast<qint64>(track.sliderPosition) - track.minimum;
        DrawCovering(key, track, painter, [&](const QStyleOptionSlider& option, QPainter* p) {
            // The selection range is empty. The caller puts the thumb at the
            // start, but Fusion still fills the channel up to one pixel past
            // the thumb's left edge in the highlight colour, which at 1.25 or
            // 1.75 lands on a device column of the channel: the fill is drawn
            // in no colour at all.
            QStyleOptionSlider unfilled = option;
            unfilled.palette.setColor(QPalette::Highlight, Qt::transparent);
            QProxyStyle::drawComplexControl(CC_Slider, &unfilled, p, widget);
        });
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
