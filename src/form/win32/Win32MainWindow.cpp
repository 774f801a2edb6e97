#include "form/win32/Win32MainWindow.h"

#include "settings/SettingsFile.h"

std::function<void()> TWin32MainWindow::EndSession = [] { ExitProcess(0); };

TWin32MainWindow::TWin32MainWindow() {
    FSampleMenu = std::make_unique<TWin32SampleMenu>(FWindow.Handle(), FWindow.Control("BackColor"),
                                                     FWindow.Control("TextColor"), SampleCalls());
    FSampleMenu->OnShowColors = [this](const std::optional<TSampleShownColors>& shown) {
        FWindow.SetSamplePreview(shown);
    };
    FForm = std::make_unique<THSVForm>(static_cast<THSVFormView&>(FWindow), FSampleMenu->Behaviour());
    HSVForm = FForm.get();
    BindEvents();
}

TWin32MainWindow::~TWin32MainWindow() {
    // The behaviour goes first: it takes its listener off the model.
    if (HSVForm == FForm.get()) HSVForm = nullptr;
    FForm.reset();
}

TSampleCalls TWin32MainWindow::SampleCalls() {
    TSampleCalls calls;
    calls.Colors = [this] {
        // The behaviour's first refresh runs while it is being made, in its
        // first state: the caption edited, codes in upper case.
        const bool background = FForm && FForm->ColorTarget() == THSVForm::kColorTargetBackground;
        return TSampleColors{{ColorModel.R(), ColorModel.G(), ColorModel.B()},
                             FWindow.SampleColor(THSVFormView::TSample::Text),
                             FWindow.SampleColor(THSVFormView::TSample::Background),
                             background,
                             FForm && FForm->RGBLowerCase()};
    };
    calls.Choose = [this](bool background) { ChooseSample(background); };
    calls.Apply = [this](TColor color) {
        // The target takes the colour as if it had had it, then is chosen
        // again: the model, the code and the sliders follow.
        const bool background = FForm->ColorTarget() == THSVForm::kColorTargetBackground;
        FWindow.SetSampleColor(background ? THSVFormView::TSample::Background : THSVFormView::TSample::Text, color);
        ChooseSample(background);
    };
    calls.ForgetRecent = [] { ForgetRecentColors(); };
    return calls;
}

// A choice made away from the sample takes exactly the path of a click on it.
void TWin32MainWindow::ChooseSample(bool background) {
    if (background)
        FForm->BackColorClick();
    else
        FForm->TextColorClick();
}

void TWin32MainWindow::BindEvents() {
    THSVForm* form = FForm.get();
    FWindow.OnPageChange = [form] { form->MainPageChange(); };
    FWindow.OnSliderChange = [form](THSVFormView::TSlider slider) {
        using TSlider = THSVFormView::TSlider;
        if (slider == TSlider::H || slider == TSlider::S || slider == TSlider::V)
            form->Track_HChange();
        else
            form->Scroll_RChange();
    };
    FWindow.OnCopyClick = [form] { form->ButtonCopyClick(); };
    FWindow.OnUpdateClick = [form] { form->ButtonUpdateClick(); };
    FWindow.OnBackColorClick = [form] { form->BackColorClick(); };
    FWindow.OnTextColorClick = [form] { form->TextColorClick(); };
    FWindow.OnCloseQuery = [form] { form->FormCloseQuery(); };
    FWindow.OnEndSession = [] { EndSession(); };
    FWindow.OnClosed = [this] { FClosedByUser = true; };
    FWindow.OnFirstPainted = [this] { FSampleMenu->MakeToolTip(); };
    FWindow.OnContextMenu = [this](HWND, POINT at) { FSampleMenu->Popup(at); };
    FWindow.OnPaste = [this] { FSampleMenu->Behaviour().PasteColor(); };
    FWindow.OnCopyHashKey = [this] { FSampleMenu->Behaviour().Run(TSampleCommand::CopyHex); };
    FWindow.OnPickKey = [this] { FSampleMenu->Behaviour().Run(TSampleCommand::Pick); };
}

void TWin32MainWindow::Create() { FForm->FormCreate(); }

void TWin32MainWindow::Show(bool activate) {
    FForm->FormShow();
    FWindow.Show(activate);
}
