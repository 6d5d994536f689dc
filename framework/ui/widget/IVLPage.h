// Something that shows one page of several when asked (the page view; the page indicator calls
// it when a dot is tapped). Main thread only.
#pragma once

class IVLPage {
public:
    virtual ~IVLPage() = default;
    virtual void ShowPage(int index) = 0;
};
