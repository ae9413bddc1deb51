// Every text the program switches between its three languages. The entries
// 0..70 are the language table's numbers (41, 46 and 68 are not used); the
// model's refusals follow from 100, the frame calculation's from 110, why a
// section calculation gave no values from 120, the profile editor's messages
// from 140, the dialogs' own texts from 160 and the main window's from 200.
#pragma once

enum class TextId : int {
    StartPosition = 0,
    MemberListTitle = 1,
    MemberPrefix = 2,
    AllMembers = 3,
    Comment = 4,
    EditSections = 5,
    Back = 6,
    Calculate = 7,
    NewProject = 8,
    Open = 9,
    Save = 10,
    Results = 11,
    Load = 12,
    StaticAndHarmonic = 13,
    StaticOnly = 14,
    HarmonicOnly = 15,
    Frequency = 16,
    Ring = 17,
    CreateMember = 18,
    LoadMembersFromFile = 19,
    Delete = 20,
    Copy = 21,
    Paste = 22,
    SaveToFile = 23,
    Sector = 24,
    CrossSection = 25,
    Supports = 26,
    ConcentratedMasses = 27,
    Damping = 28,
    Properties = 29,
    ProfileEditor = 30,
    Cancel = 31,
    Variable = 32,
    Length = 33,
    Turn = 34,
    Elements = 35,
    Radius = 36,
    Arc = 37,
    Density = 38,
    DampingDecrement = 39,
    MaterialData = 40,
    DistanceFromSectionStart = 42,
    Settings = 43,
    WorkDirectory = 44,
    Colours = 45,
    SaveChangesIn = 47,
    SaveChangesEnd = 48,
    DataChanged = 49,
    SectionWithoutElasticity = 50,
    MemberWithoutLoad = 51,
    NotEnoughSupports = 52,
    PleaseCheck = 53,
    NotARing = 54,
    CheckRingEnds = 55,
    Joint = 56,
    DeleteMemberCaption = 57,
    CopyMemberCaption = 58,
    ExportMemberCaption = 59,
    NoCopiedData = 60,
    JointDataMayBeLost = 61,
    NoTaskOrCalculation = 62,
    NegativeLengthsCorrected = 63,
    OutdatedJointLines = 64,
    CreateJoint = 65,
    EditJoint = 66,
    DeleteJoint = 67,
    CorrectJoint = 69,
    BeamSection = 70,

    // Input the runs refuse outright.
    InvalidFrequency = 100, // %1: the text of the frequency or the step
    MissingGeometry,        // %1: section, %2: member
    ElementCount,           // %1: section, %2: member
    NegativeLength,         // %1: section, %2: member
    StandardShape,          // %1: section, %2: member
    NegativeMass,

    // The frame calculation.
    JointOffMember = 110, // %1: position of the joint in m, %2: member
    // The box of an error that ends it: one language only, as the program
    // has always shown it.
    FrameError,
    FrameErrorCaption,

    // A section calculation without values; %1 shape code, %2 dimension or
    // row, %3 field text.
    FaultRowNotANumber = 120,
    FaultArcBeyondFullTurn,
    FaultUnknownShape,
    FaultNegativeDimension,
    FaultZeroDimension,
    FaultHoleTooWide,
    FaultBoreTooWide,
    FaultSlotTooShort,
    FaultFlatsTooFarApart,
    FaultNoArea,
    FaultNoStiffness,
    FaultNotFinite,
    FaultProfileNotFinite,

    // The profile editor.
    SectionCalculationCaption = 140,
    ProfileNotCalculatedMessage,
    CorrectTableMessage,
    ReturnPointMessage,
    TableChangedMessage,
    TypeNotRecommendedMessage,
    ClosedAreasMessage,

    // The dialogs' own texts.
    SectionHelpIntro = 160,
    SectionHelpDirect,
    SectionHelpPrismatic,
    SectionHelpPalette,
    SectionHelpNonPrismatic,
    SectionHelpEditor,
    SectionHelpSwitch,
    SectionHelpSupports,
    ProfileChoiceButton,
    PositionDistance,
    SupportDialogCaption,
    LoadVariable,
    LoadEndName,     // %1: the name of a component
    FieldNotANumber, // %1: the field's name, %2: its text
    // The cross-section dialog.
    SectionEnds,
    TurnShape,
    FreeHand,
    VariableDimensionsHint,

    // The main window's own texts.
    OnlyInEditMode = 200,
};
