// Built-in copy of the formula language's string lists 850 to 853.
#include "calcres.h"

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

static const char *const kDescs[Calc_NumFuncts] = {
    "The smallest of the arguments (texts, numbers or dates).",
    "The largest of the arguments (texts, numbers or dates).",
    "The average of the numbers.",
    "The average of the absolute deviations of the numbers from their mean.",
    "Result1 when Cond is true, Result2 when it is false.",
    "The absolute value of a number.",
    "The number of characters in a text.",
    "The number rounded to an even whole number, up or down.",
    "The number rounded to an odd whole number, up or down.",
    "True when the number is even.",
    "True when the number is odd.",
    "The whole-number quotient of two whole numbers.",
    "The remainder of dividing two whole numbers.",
    "True when the number has no fractional part.",
    "The text in lower case.",
    "The text in upper case.",
    "The text with the first letter of each word in upper case.",
    "The last characters of a text.",
    "The first characters of a text.",
    "The last words of a text.",
    "The first words of a text.",
    "Characters from the middle of a text.",
    "Words from the middle of a text.",
    "The text without leading and trailing blanks.",
    "True when a text contains another text.",
    "The number of words in a text.",
    "A text with some of its characters replaced by another text.",
    "The sine of an angle in radians.",
    "The cosine of an angle in radians.",
    "The tangent of an angle in radians.",
    "e raised to the power of the number.",
    "The natural logarithm of a number.",
    "The base-10 logarithm of a number.",
    "The square root of a number.",
    "The factorial of a number.",
    "The month of a date, 1 to 12.",
    "The name of the month of a date.",
    "The day of the month of a date.",
    "The day of the week of a date, 1 to 7.",
    "The name of the weekday of a date.",
    "The year of a date.",
    "The date of a day, month and year.",
    "The duration between two dates and times.",
    "The date a text stands for.",
    "The number a text stands for.",
    "The time a text stands for.",
    "A date as text.",
    "A number as text.",
    "A time as text.",
    "True when the text is a date.",
    "True when the text is a number.",
    "True when the text is a time.",
    "The empty number.",
    "True when the argument is empty.",
    "The time of an hour and minute.",
    "The present value of an investment.",
    "The future value of an investment.",
    "The payment for a loan.",
    "The date of the document.",
    "The time of the document.",
    "The position of a text inside another text, or 0.",
    "The standard deviation of the numbers.",
    "The duration between two dates.",
    "The number rounded to the nearest whole number.",
    "The whole part of a number.",
    "A number raised to a power.",
};

const char *Calc_Get_ListItem_Ascii(int16_t aList, int16_t aItem) {
  if (aItem < 1) return nullptr;
  switch (aList) {
    case CalcRes_Keywords: return aItem <= 5 ? kKeywords[aItem - 1] : nullptr;
    case CalcRes_FunctSigs: return aItem <= Calc_NumFuncts ? kSigs[aItem - 1] : nullptr;
    case CalcRes_Categories: return aItem <= 5 ? kCategs[aItem - 1] : nullptr;
    case CalcRes_FunctDescs: return aItem <= Calc_NumFuncts ? kDescs[aItem - 1] : nullptr;
    default: return nullptr;
  }
}

bool Calc_Get_ListItem(int16_t aList, int16_t aItem, cStr *aOut) {
  if (aOut->Str_Get_StrList_Item(6, aList, aItem) && !aOut->Str_Is_Empty()) return true;
  const char *text = Calc_Get_ListItem_Ascii(aList, aItem);
  if (!text) {
    aOut->Str_Clear();
    return false;
  }
  aOut->Str_Set_CStr(text);
  return true;
}
