#pragma once
// The program's one window over Qt: the controls of the layout, their events
// forwarded to the window's behaviour (THSVForm), and the plain values that
// behaviour reads and writes (THSVFormView) on these controls.

#include "form/HSVForm.h"
#include "form/HSVFormView.h"
#include "platform/qt/desktop/Clipboard.h"
#include "platform/qt/widgets/Buttons.h"
#include "platform/qt/widgets/Edits.h"
#include "platform/qt/widgets/Form.h"
#include "platform/qt/widgets/Image.h"
#include "platform/qt/widgets/Labels.h"
#include "platform/qt/widgets/PageControl.h"
#include "platform/qt/widgets/Sliders.h"

#include <memory>

class TSampleMenu;
struct TSampleLinks;

class THSVWindow : public TForm, private THSVFormView {
    Q_OBJECT
public:
    // Builds the layout and the sample's menu, then the behaviour, which
    // registers itself with the colour model; HSVForm designates that
    // behaviour until the window is destroyed.
    explicit THSVWindow(QWidget* owner = nullptr);
    ~THSVWindow() override;

    // The controls, in the order the layout declares them. The window owns
    // them (through Qt's parent chain); these only refer to them.
    TPageControl* MainPage = nullptr;
    TTabSheet* HSVTab = nullptr;
    TTabSheet* RGBTab = nullptr;
    TTabSheet* OptionTab = nullptr;
    TTabSheet* InfoTab = nullptr;
    TImage* Image_Hue = nullptr;
    TLabel* LabelH = nullptr;
    TLabel* LabelS = nullptr;
    TLabel* LabelV = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TTrackBar* Track_H = nullptr;
    TScrollBar* Scroll_V = nullptr;
    TScrollBar* Scroll_S = nullptr;
    TMaskEdit* MaskH = nullptr;
    TMaskEdit* MaskV = nullptr;
    TMaskEdit* MaskS = nullptr;
    TLabel* LabelRGB = nullptr;
    TMaskEdit* MaskRGB = nullptr;
    TButton* ButtonCopy = nullptr;
    TPanel* BackColor = nullptr;
    TLabel* TextColor = nullptr;
    TScrollBar* Scroll_B = nullptr;
    TScrollBar* Scroll_G = nullptr;
    TMaskEdit* MaskB = nullptr;
    TMaskEdit* MaskG = nullptr;
    TMaskEdit* MaskR = nullptr;
    TLabel* LabelR = nullptr;
    TLabel* LabelG = nullptr;
    TLabel* LabelB = nullptr;
    TScrollBar* Scroll_R = nullptr;
    TCheckBox* CheckStayOnTop = nullptr;
    TCheckBox* CheckLowerCase = nullptr;
    TCheckBox* CheckWinPos = nullptr;
    TButton* ButtonUpdate = nullptr;
    TLabel* Label_AppName = nullptr;
    TLabel* Label_Version = nullptr;
    TLabel* Label_Copyright = nullptr;
    TEdit* Edit_URL = nullptr;
    TEdit* Edit_Mail = nullptr;
    TCheckBox* CheckRGBHex = nullptr;

    // What the window does.
    THSVForm& Behaviour() { return *FForm; }
    const THSVForm& Behaviour() const { return *FForm; }
    // The code of a colour as the code field would show it.
    QString CodeText(TColor color) const;
    // The sample's context menu and contrast.
    TSampleMenu* SampleMenu() const { return FSampleMenu; }
    // The clipboard the sample's menu copies to and pastes from.
    TClipboard& Clipboard() { return FClipboard; }

private:
    TClipboard FClipboard;
    TSampleMenu* FSampleMenu = nullptr;  // a child of the window
    std::unique_ptr<THSVForm> FForm;

    void LoadLayout();
    void BindEvents();
    TSampleLinks SampleLinks();
    void ChooseSample(bool background);

    // THSVFormView on the controls above.
    QAbstractSlider* Slider(TSlider slider) const;
    TCheckBox* OptionBox(TOption option) const;
    int SliderPosition(TSlider slider) const override;
    void SetSliderPosition(TSlider slider, int position) override;
    void SetFieldText(TField field, const std::string& text) override;
    void SetCodeLowerCase(bool lowerCase) override;
    TColor SampleColor(TSample sample) const override;
    void SetSampleColor(TSample sample, TColor color) override;
    bool OptionTicked(TOption option) const override;
    void SetOptionTicked(TOption option, bool ticked) override;
    TPage ActivePage() const override;
    int WindowLeft() const override;
    int WindowTop() const override;
    void SetWindowPosition(int left, int top) override;
    void SetTopmost(bool topmost) override;
};

// The one window, set by the application object when it creates it.
extern THSVWindow* HSVWindow;
