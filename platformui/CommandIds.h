#pragma once

// The command ids that more than one place of the program names: the code that
// registers a command's behaviour, the control panel that sends it, the menus
// built in code. Each id is declared here once (or, when only one file names
// it, once in that file); every one is a line of res/commands.txt, which gives
// its kind, keys, icon and texts. A test holds the declarations to that table.
// View menu.
inline constexpr int kViewFieldOfView = 32770;
inline constexpr int kViewMagnitudeLimit = 32773;
// The control panel's automatic magnitude limit.
inline constexpr int kMagnitudeLimitAutomatic = 32941;

// Location menu: the Location command, which a click on a place pane of the
// status bar sends too.
inline constexpr int kLocation = 32819;

// Time menu and the control panel's time buttons.
inline constexpr int kDaylightSaving = 4298;
inline constexpr int kDateAndTime = 4800;
inline constexpr int kJulianDate = 32830;
inline constexpr int kSiderealTime = 32831;
inline constexpr int kTimeStep = 32846;
inline constexpr int kPlayForward = 32842;
inline constexpr int kPlayBackward = 32843;
inline constexpr int kStepForward = 32844;
inline constexpr int kStepBackward = 32845;
// The move buttons: the time one year, month, day, hour, minute or second
// forward or backward.
inline constexpr int kMoveYearForward = 4881;
inline constexpr int kMoveYearBackward = 4880;
inline constexpr int kMoveMonthForward = 4593;
inline constexpr int kMoveMonthBackward = 4592;
inline constexpr int kMoveDayForward = 4250;
inline constexpr int kMoveDayBackward = 4249;
inline constexpr int kMoveHourForward = 4437;
inline constexpr int kMoveHourBackward = 4436;
inline constexpr int kMoveMinuteForward = 4590;
inline constexpr int kMoveMinuteBackward = 4589;
inline constexpr int kMoveSecondForward = 4727;
inline constexpr int kMoveSecondBackward = 4726;

// Search menu: the search box of the Search toolbar stands for this command.
inline constexpr int kSearch = 32888;

// The chart's context menu.
inline constexpr int kContextCenter = 32980;
inline constexpr int kContextLock = 32981;
inline constexpr int kContextZoomToMoons = 32982;
inline constexpr int kContextMeasure = 32983;
inline constexpr int kContextAddPath = 32984;
inline constexpr int kContextEditPath = 32985;
inline constexpr int kContextDeletePath = 32986;
inline constexpr int kContextPathPositionTime = 32987;
inline constexpr int kContextProperties = 32988;
