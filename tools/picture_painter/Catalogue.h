#pragma once

#include "Palette.h"

#include <QList>
#include <QSize>
#include <QString>

// The catalogue of interface pictures as the painter sees it: the program's
// own table (shell/InterfacePictures.h) with every column read.
namespace Painter {

enum class Style { Tool, Greyed, Tile, Scene };

enum class Shape {
    // Pictograms
    ArrowLeft, ArrowRight, ArrowUp, ArrowDown, PlusCircle, MinusCircle, CancelCircle,
    GoCircle, Trash, Printer, House, Gear, ListPage, Camera, Heart, HeartPlus,
    HeartMinus, KeyPair, Key, LetterB, LetterI, LetterU, TextColour, Clock, Pencil,
    Envelope, Globe, Magnifier, Eye, Copy, Person, TileGrid, ListLines, Tools, Wand,
    TrafficLight, Photo, Scissors, Clipboard, StopSign, Question, Exclamation, Info,
    Alert, ComboLock, PillBottle, EmergencyContact, Stethoscope, Conditions, Flower,
    StockChart, SinglePage, TableReport, WalletCard, LineGraph, PieChart, Cookbook,
    MailStack, Star, OpenLock,
    // Category pictograms
    Pot, Bank, Monitor, Card, Car, Network, Disc, Umbrella, Browser, AddressCard,
    Notepad, MedicalCross, RisingBars, Pram, Diploma, SteeringWheel, IdCard, Rings,
    Passport, PiggyBank, SecurityCard, Document, Briefcase, UserFolder,
    // Scenes
    Wordmark, DocumentBorder, Logo, BadgeAdd, BadgeEdit, FolderTab, SearchStrip,
    PhotoWell, Doors, LockPanel, NoPhoto,
};

struct PictureRow
{
    QString name;
    QSize size;
    bool marked; // white pixels are not drawn
    Style style;
    Hue hue;
    Shape shape;
};

QList<PictureRow> catalogue();

} // namespace Painter
