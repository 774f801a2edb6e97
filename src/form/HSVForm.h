#pragma once
// The program's one window: HSV and RGB sliders over one colour, the colour
// code, the sample panel and the options.

#include "model/ColorModel.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Labels.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Sliders.h"

#include <cstdint>
#include <string>

class TSampleMenu;
struct TSampleLinks;

class THSVForm : public TForm {
    Q_OBJECT  // the texts' translation context
public:
    explicit THSVForm(QWidget* owner = nullptr);
    ~THSVForm() override;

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

    // Event handlers, bound to their controls by the layout.
    void Track_HChange(QObject* Sender);
    void FormShow(QObject* Sender);
    void ButtonCopyClick(QObject* Sender);
    void BackColorClick(QObject* Sender);
    void TextColorClick(QObject* Sender);
    void MainPageChange(QObject* Sender);
    void Scroll_RChange(QObject* Sender);
    void FormCreate(QObject* Sender);
    void ButtonUpdateClick(QObject* Sender);
    void FormCloseQuery(QObject* Sender, bool& CanClose);

    // Gives the caption another colour than the black of FormCreate; called
    // after creation and before the window is shown, FormShow then makes it
    // the edited colour. The model is not told here.
    void SetStartTextColor(TColor color);

    // The code of a colour as the code field would show it: RRGGBB in the
    // letter case the options choose.
    QString CodeText(TColor color) const;

    // What the sliders edit, the value FColorTarget holds.
    static constexpr std::int32_t kColorTargetText = 0;        // the caption's colour
    static constexpr std::int32_t kColorTargetBackground = 1;  // the panel's background

    // Read-only views of the private state, for tests and benchmarks.
    bool StayOnTop() const { return FStayOnTop; }
    bool RGBHex() const { return FRGBHex; }
    bool RGBLowerCase() const { return FRGBLowerCase; }
    bool SaveWindowPos() const { return FSaveWindowPos; }
    std::int32_t ColorTarget() const { return FColorTarget; }
    // The sample's context menu and contrast.
    TSampleMenu* SampleMenu() const { return FSampleMenu; }

private:
    bool FStayOnTop = false;
    bool FRGBHex = false;
    bool FRGBLowerCase = false;
    bool FSaveWindowPos = false;
    std::int32_t FColorTarget = kColorTargetText;
    bool FSyncEnabled = false;           // slider reports reach the model only while set
    TSampleMenu* FSampleMenu = nullptr;  // a child of the window

    void LoadLayout();
    void BindEvents();
    void ApplyOptions();
    void SelectColorTarget(QObject* sender, std::int32_t target);
    void RefreshDisplay();
    TSampleLinks SampleLinks();
    void ChooseSample(bool background);
};

// The one colour the program edits, and the one window.
extern TColorModel ColorModel;
extern THSVForm* HSVForm;
