// The string tables the files layer asks for by number. The program's
// string-list source (resources/varnel.strl) includes this header, so the
// tables take these numbers.
//
// Contract: the header holds nothing but #defines, so the resource tool
// reads it too.
#pragma once

// The application-data folders: program data, maker, plug-ins, resource
// libraries.
#define AppData_Folders_List 131
// The application-data file names by type ("^" takes the number).
#define AppData_Names_List 132
// The product folder of the user's application data ("none" switches the
// folders off).
#define AppData_Product_List 133
// The file dialogs' filters by file kind: description@pattern@...
#define FilePkg_Filters_List 1002
// Save As's question about a file that exists already, and its title.
#define FilePkg_SaveAs_List 1003
// The developer tools' resource file names by kind ("^" takes the number),
// item 17 their folder.
#define ResLook_Names_List 1001
