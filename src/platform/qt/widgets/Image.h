#pragma once
// A picture, stretched without smoothing.

#include <QImage>
#include <QWidget>

// Picture; stretched without smoothing, each source pixel filling whole
// device pixels.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    void SetStretch(bool stretch);
    bool Stretch() const { return FStretch; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage FPicture;
    bool FStretch = false;
};
