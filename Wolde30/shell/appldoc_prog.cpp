// Writes the documents the program's user tests open: appldoc_prog PATH...
// gives each path a document of one file "Main File" with a number field
// and two records, as the program's own document code writes it. Prints
// "written PATH" for each; exits 1 when one could not be written.
#include <cstdio>
#include <string>

#include "imdb_testkit.h"

int main(int argc, char **argv) {
  cIMDB *db = IMDoc_Golden_DB();
  Bytes bytes = IMDoc_Of(db);
  Disp_Obj(db);
  if (bytes.empty()) return 1;
  for (int i = 1; i < argc; ++i) {
    FILE *f = fopen(argv[i], "wb");
    if (!f) return 1;
    const bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (fclose(f) != 0 || !ok) return 1;
    std::printf("written %s\n", argv[i]);
  }
  return 0;
}
