// The formula language's string lists: the resource library's lists first,
// then the built-in copy of the lists that tokenizing needs.
#include "calcres.h"

#include "strlist.h"

static const char *const kKeywords[] = {"True", "False", "And", "Or", "Not"};

static const char *const kSigs[Calc_NumFuncts] = {
    "Min(Arg1, Arg2, ...)",
    "Max(Arg1, Arg2, ...)",
    "Ave(Arg1, Arg2, ...)",
    "AveDev(Arg1, Arg2, ...)",
    "If(Cond, Result1, Result2)",
    "Abs(Number)",
    "NumChars(Text)",
    "Even(Number, RoundUp)",
    "Odd(Number, RoundUp)",
    "IsEven(Number)",
    "IsOdd(Number)",
    "Div(Number, Divisor)",
    "Mod(Number, Divisor)",
    "IsInt(Number)",
    "ToLower(Text)",
    "ToUpper(Text)",
    "Proper(Text)",
    "Right(Text, NumChars)",
    "Left(Text, NumChars)",
    "RightWords(Text, NumWords)",
    "LeftWords(Text, NumWords)",
    "Mid(Text, StartNum, NumChars)",
    "MidWords(Text, StartNum, NumWords)",
    "Trim(Text)",
    "Find(TextToSearch, TextToFind, StartPos)",
    "NumWords(Text)",
    "Replace(OldText, StartNum, NumChars, NewText)",
    "Sin(Number)",
    "Cos(Number)",
    "Tan(Number)",
    "Exp(Number)",
    "Ln(Number)",
    "Log(Number)",
    "Sqrt(Number)",
    "Fact(Number)",
    "Month(Date)",
    "MonthName(Date, opt_Format)",
    "Day(Date)",
    "DayOfWeek(Date)",
    "DayOfWeekName(Date, opt_Format)",
    "Year(Date, opt_Format)",
    "Date(Day, Month, Year)",
    "Duration(Date1, Time1, Date2, Time2, opt_Units)",
    "TextToDate(Text)",
    "TextToNum(Text)",
    "TextToTime(Text)",
    "DateToText(Date, opt_Format)",
    "NumToText(Number, opt_NumDecPlaces, opt_ShowPercent, opt_ShowCurrency, opt_ShowSep, opt_ShowNegParen)",
    "TimeToText(Time, opt_Use12Hour)",
    "TextIsDate(Text)",
    "TextIsNum(Text)",
    "TextIsTime(Text)",
    "NullNum()",
    "IsNull(Argument)",
    "Time(Hour, Minute, opt_IsAM)",
    "PV(Rate, NPer, Pmt, FV, Type)",
    "FV(Rate, NPer, Pmt, PV, Type)",
    "Pmt(Rate, NPer, PV, FV, Type)",
    "FileDate()",
    "FileTime()",
    "FindPos(TextToSearch, TextToFind, StartPos)",
    "StdDev(Arg1, Arg2, ...)",
    "Duration(Date1, Date2, opt_Units)",
    "Round(Number)",
    "Trunc(Number)",
    "Power(Number, Power)",
};

static const char *const kCategs[] = {"Number Functions", "Text Functions", "Statistical Functions",
                                      "Logical Functions", "Date and Time Functions"};

const char *Calc_Get_ListItem_Ascii(int16_t aList, int16_t aItem) {
  if (aItem < 1) return nullptr;
  switch (aList) {
    case CalcRes_Keywords: return aItem <= 5 ? kKeywords[aItem - 1] : nullptr;
    case CalcRes_FunctSigs: return aItem <= Calc_NumFuncts ? kSigs[aItem - 1] : nullptr;
    case CalcRes_Categories: return aItem <= 5 ? kCategs[aItem - 1] : nullptr;
    default: return nullptr;
  }
}

bool Calc_Get_ListItem(int16_t aList, int16_t aItem, cStr *aOut) {
  UniChar text[Calc_ListItem_Max];
  if (aItem >= 1 &&
      StrList_Get_Res_Str(text, Calc_ListItem_Max, 6, static_cast<uint16_t>(aList), aItem) > 0) {
    aOut->Str_Set_WStr(text);
    return true;
  }
  const char *ascii = Calc_Get_ListItem_Ascii(aList, aItem);
  if (!ascii) {
    aOut->Str_Clear();
    return false;
  }
  aOut->Str_Set_CStr(ascii);
  return true;
}

cStrList *Calc_Get_List(int16_t aList) {
  cStrList *list = StrList_Get_Res(6, static_cast<uint16_t>(aList));
  if (list && list->mCount > 0) return list;
  Disp_Obj(list);
  if (!Calc_Get_ListItem_Ascii(aList, 1)) return nullptr;
  list = StrList_New();
  cStr item;
  for (int16_t i = 1; list; i++) {
    const char *ascii = Calc_Get_ListItem_Ascii(aList, i);
    if (!ascii) break;
    item.Str_Set_CStr(ascii);
    if (StrList_Insert_Str(list, 0, Calc_Str_Chars(&item), item.mLen) == 0) {
      Disp_Obj(list);
      list = nullptr;
    }
  }
  return list;
}
