#pragma once

// The base of the page objects of the conversion and reference pages: the
// valid-result flag that the preview, print and export commands test, and the emptying of the
// standard report before a page fills it. A page object lives as long as the program and is
// never copied.
class TStrankaSestavy
{
public:
    TStrankaSestavy() = default;
    TStrankaSestavy(const TStrankaSestavy &) = delete;
    TStrankaSestavy &operator=(const TStrankaSestavy &) = delete;

    // True while the page shows a result that may be previewed, printed or exported; the page's
    // handlers set it after a calculation and clear it when an input changes.
    bool SpravnyVysledek = false;

    // Empties the content band and the two pictures of the standard report layout; the header,
    // the footer and the other layouts keep what they hold.
    void VycistitReport() const;
};
