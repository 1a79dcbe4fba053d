// Watches: a window that holds something it does not own (a document, a
// report, a field, a form, a record, a bar definition, an object) watches it
// here, and whoever disposes, replaces or hides that thing tells the
// registry first. Each watcher then closes, as its Cancel does, or takes
// another target.
//
// A target is a pointer and a number: the object itself (number 0), or one
// entry of it by ID (a record of a file, a form of a form manager). Telling
// the object itself (number 0) that it is gone tells the watchers of every
// entry of it too.
//
// Contract: a watcher drops its watches (Watch_Drop) before it is disposed.
// Watch_Tell reaches each watcher that is still registered when its turn
// comes, so a watcher may close, drop itself or drop others while it is
// told; a gone target loses every watch on it, told or not. A watcher added
// while a target is told is not told of that event.
#pragma once

#include <cstdint>

enum WatchEvt : int16_t {
  WatchEvt_Gone = 1,     // disposed or replaced by another object
  WatchEvt_Hidden = 2,   // no longer shown (the document window shows another report)
};

typedef void (*WatchProc)(void *aWatcher, const void *aObj, uint32_t aID, int16_t aEvt);

// False when aWatcher, aObj or aProc is null. Adding the same watch again
// changes nothing.
bool Watch_Add(void *aWatcher, const void *aObj, uint32_t aID, WatchProc aProc);
void Watch_Drop(void *aWatcher);
void Watch_Drop_Target(void *aWatcher, const void *aObj, uint32_t aID);
// The number of watchers told.
int32_t Watch_Tell(const void *aObj, uint32_t aID, int16_t aEvt);
int32_t Watch_Count_Of(const void *aWatcher);
bool Watch_Is_Watched(const void *aObj, uint32_t aID);
