// Named ids of the text table entries; an entry's position in its table is its id.
// Written by tools/texttables/make_tables.py from the same sources as the tables.
#pragma once

namespace tinta {

// The trailing comment is the English text.
enum class TextId : int {
    AppName = 0,                  // Tinta
    LoadingSceneCaption = 1,      // Loading…
    Subtitle = 2,                 // Colouring book
    InspirationTab = 3,           // Inspiration
    LibraryTab = 4,               // Library
    MyWorksTab = 5,               // My works
    PicturesLabel = 6,            // Pictures
    Close = 7,                    // Close
    Ok = 8,                       // OK
    Settings = 9,                 // Settings
    LanguageLabel = 10,           // Language
    ChooseLanguageLabel = 11,     // Choose a language
    RateUs = 12,                  // Rate us
    ClearMyPalette = 13,          // Clear my palette
    MoreApps = 14,                // More apps
    Credits = 15,                 // Credits
    MusicLabel = 16,              // Music
    TutorialLabel = 17,           // How to play
    ChangeLanguage = 18,          // Change language
    Home = 19,                    // Home
    SoundsLabel = 20,             // Sounds
    HelpLabel = 21,               // Help
    Save = 22,                    // Save
    Send = 23,                    // Send
    MoreWaysToShare = 24,         // More ways to share
    PictureSavedLabel = 25,       // Picture saved
    GalleryLabel = 26,            // Gallery
    Share = 27,                   // Share
    WellDone = 28,                // Well done!
    PictureReady = 29,            // Your picture is ready!
    GreatJobLabel = 30,           // Great job!
    ShowYourFamily = 31,          // Show it to your family and friends.
    ChooseHowToShare = 32,        // Choose how to share it
    ThankYouLabel = 33,           // Thank you!
    MusicOn = 34,                 // Music on
    NextPicture = 35,             // Next picture
    MusicOff = 36,                // Music off
    SoundOnLabel = 37,            // Sound on
    SoundOffLabel = 38,           // Sound off
    NewLabel = 39,                // New
    NoWorksTitle = 40,            // No works yet
    NoWorksHint = 41,             // Finish a picture and it will appear here.
    StartColouring = 42,          // Start colouring
    Delete = 43,                  // Delete
    Done = 44,                    // Done
    EditLabel = 45,               // Edit
    AreYouSure = 46,              // Are you sure?
    SeeYouSoonLabel = 47,         // See you soon!
    PromoInstalled = 48,          // Open
    QuitQuestion = 49,            // Do you really want to quit?
    Yes = 50,                     // Yes
    No = 51,                      // No
    HowToColour = 52,             // How to colour
    GotIt = 53,                   // Got it!
    BucketLabel = 54,             // Paint bucket
    BrushLabel = 55,              // Brush
    EraserLabel = 56,             // Eraser
    PatternLabel = 57,            // Pattern
    WatercolourLabel = 58,        // Watercolour
    StickersLabel = 59,           // Stickers
    ZoomInLabel = 60,             // Zoom in
    ZoomOutLabel = 61,            // Zoom out
    NextLabel = 62,               // Next
    ContinueQuestion = 63,        // You have already started this picture. Continue where you left off?
    Continue = 64,                // Continue
    RateQuestion = 65,            // Do you enjoy colouring with us?
    PreviousLabel = 66,           // Previous
    LowMemoryNotice = 67,         // Your device is running low on memory. Close other apps to keep colouri...
    StartOver = 68,               // Start over
    RateLoveIt = 69,              // Yes, I love it!
    RateLater = 70,               // Maybe later
    FiltersTitle = 71,            // Choose a filter
    SaveAndShare = 72,            // Save and share
    PageLabel = 73,               // Palette page
    MusicAuthorCredit = 74,       // Music by the Tinta team
    MusicLicenceCredit = 75,      // Licence: CC BY 3.0
    ResetPictureQuestion = 76,    // Start this picture again? All its colours will be erased.
    ClearPaletteQuestion = 77,    // Remove all colours from your palette?
    MakeYourColour = 78,          // Make your own colour
    AddToPalette = 79,            // Add to palette
    PromoNotInstalled = 80,       // Install
    Download = 81,                // Download
    PleaseWaitLabel = 82,         // Please wait…
    Cancel = 83,                  // Cancel
    FooterMyPalette = 84,         // Your own colours
    FooterShades = 85,            // Light and dark shades
    FooterPens = 86,              // Choose a colour
    PensMode = 87,                // Pens
    ShadesMode = 88,              // Shades
    MyPaletteMode = 89,           // My palette
    AddColour = 90,               // Add colour
    PickFromPicture = 91,         // Pick from picture
    Back = 92,                    // Back
    AboutTitle = 93,              // About
    AboutText = 94,               // Tinta is a colouring book for children and grown-ups alike. Choose one...
    RateThisApp = 95,             // Rate this app
    OurWebsite = 96,              // Our website
    PrivacyPolicy = 97,           // Privacy policy
    ColouringTipsLabel = 98,      // Colouring tips
    MusicLicence = 99,            // Music licence
    TipsLabel = 100,              // Tips
    TapHereLabel = 101,           // Tap here
    TryItLabel = 102,             // Try it!
    TutorialTap = 103,            // Tap an area to fill it with colour.
    NiceLabel = 104,              // Nice!
    TipTap = 105,                 // Tap any area of the picture to fill it with the chosen colour. Tap it...
    TutorialPinch = 106,          // Pinch with two fingers to zoom in.
    TutorialSwipeSideways = 107,  // Swipe sideways to see more colours.
    TutorialSwipeUp = 108,        // Swipe up to see shades of your colour.
    TutorialSwipeDown = 109,      // Swipe down to hide the shades.
    TutorialHoldUndo = 110,       // Hold the undo button to start the picture again.
    TipZoom = 111,                // Pinch with two fingers to zoom in, and drag with one finger to move th...
    TipPages = 112,               // Swipe the palette left or right to turn its pages.
    TutorialCompleted = 113,      // Well done! Now you know all the tricks.
    TipShades = 114,              // Swipe the palette up for lighter and darker shades, and down to hide t...
    TipUndo = 115,                // Made a mistake? Tap undo. Hold it to start the picture again.
    RecentLabel = 116,            // Recent
    FooterRecent = 117,           // Recently used colours
    PickedLabel = 118,            // Picked
    OwnColourLabel = 119,         // Custom colour
    RatePrompt = 120,             // We are so happy you like [appname]! Would you like to rate it in the s...
    LoadingPictureLabel = 121,    // Loading picture…
    TryAgainLabel = 122,          // Try again
    PipetteHint = 123,            // Move the circle over the picture to pick a colour.
    PromoTitle = 124,             // Try our other app!
    PromoText = 125,              // More pictures to colour are waiting for you.
    Undo = 126,                   // Undo
    StartAgain = 127,             // Start again
    FooterPicked = 128,           // Colours from the picture
    Finish = 129,                 // Finish
    VisionNormal = 130,           // Normal vision
    VisionProtan = 131,           // Red-blind view
    VisionDeutan = 132,           // Green-blind view
    VisionTritan = 133,           // Blue-blind view
    ColourNamesOn = 134,          // Colour names on
    ColourNamesOff = 135,         // Colour names off
    PatternsOn = 136,             // Patterns on
    PatternsOff = 137,            // Patterns off
    TimeLapse = 138,              // Time-lapse
    OpenPicturesFolder = 139,     // Open folder
    TutorialClick = 140,          // Click an area to fill it with colour.
    TutorialWheel = 141,          // Turn the mouse wheel to zoom in.
    TutorialDragSideways = 142,   // Drag the palette sideways to see more colours.
    TutorialDragUp = 143,         // Drag the palette up to see shades of your colour.
    TutorialDragDown = 144,       // Drag the palette down to hide the shades.
    TutorialHoldUndoMouse = 145,  // Hold the mouse button down on undo to start the picture again.
    TipClick = 146,               // Click any area of the picture to fill it with the chosen colour. Click...
    TipWheel = 147,               // Turn the mouse wheel to zoom in, and drag to move the picture.
    TipDragPages = 148,           // Drag the palette left or right to turn its pages.
    TipDragShades = 149,          // Drag the palette up for lighter and darker shades, and down to hide them.
    TipClickUndo = 150,           // Made a mistake? Click undo. Hold the mouse button down on it to start...
    SaveFailedToast = 151,        // Could not save your picture: the disk may be full.
    PictureSavedToast = 152,      // Picture saved to [path]
    TimeLapseSavedToast = 153,    // Time-lapse saved to [path]
    TimeLapseDamagedNote = 154,   // Part of the colouring record is damaged: the time-lapse shows only the...
    MusicCredits = 155,           // Music credits
    KeepColouring = 156,          // Keep colouring
};

// Every main table holds the entries 0 ... TextEntryCount - 1.
constexpr int TextEntryCount = 157;
// A second table (LokalizacijaVisit/) holds one entry: the caption of the website button.
constexpr int VisitTextEntryCount = 1;
// A filter-name table (LokalizacijaFilteri/) holds the name of each filter, filter 0 first.
constexpr int FilterTextEntryCount = 15;

constexpr int ToIndex(TextId id) {
    return static_cast<int>(id);
}

}  // namespace tinta
