// The application object of Varnel: the framework's UApp with the
// application's document-header defaults, which constructing it sets as the
// header new documents get. Its own classes (tags 1000 and up) register with
// the makers by tag when they come.
#pragma once

#include "uapp.h"

constexpr int32_t IMApp_Default_Date = 7277;   // the date of a new document's header

class cIMApp : public UApp {
 public:
  cIMApp();
  ~cIMApp() override;
};
