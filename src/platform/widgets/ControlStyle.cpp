#include "platform/widgets/ControlStyle.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include "platform/widgets/Controls.h"

namespace {

class TControlStyle : public QProxyStyle {
public:
    explicit TControlStyle(QStyle* base) : QProxyStyle(base) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        // The thumb of a scroll bar is a square as long as the bar is thick,
        // whatever its range and page step.
        if (metric == PM_ScrollBarSliderMin && option && qobject_cast<const TScrollBar*>(widget))
            return (option->state & State_Horizontal) ? option->rect.height() : option->rect.width();
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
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
