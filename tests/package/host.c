/* Enters a location from C, as the README shows it. */
#include <string.h>
#include <zolk/runtime.h>
#include <zolk/standalone.h>
#include <zolk/zolk.h>

static char area[250542];

int main(int argc, char** argv) {
  char operation[] = "00002", status[7], key_number[] = "0000", open_mode[] = "000";
  char location[82];

  if (argc != 2 || zolk_start(argv[1], area) != 0) return 1;
  memset(location, ' ', sizeof location);
  memcpy(location, "0001001ALMACEN CENTRAL", 22);
  ZOLKA11(area, operation, location, status, key_number, open_mode);
  zolk_stop();
  return memcmp(status, "0000000", 7) != 0;
}
