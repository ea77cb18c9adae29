/* The 23 programs of the procurement and stock module.
 *
 * Every parameter is passed by reference, has a fixed size and need not be aligned. Texts are
 * padded with spaces and not terminated; numbers are ASCII digits unless said otherwise. `area` is
 * the suite's common area of 250,542 bytes. The records are laid out in the headers under records/.
 *
 * A program keeps its storage from call to call and keeps no pointer to a parameter. It ends by
 * handing its usage log to the suite, and returns what the suite's menu routine returned: the
 * return value says nothing about the outcome. Calls must be made one at a time. */
#ifndef ZOLK_ZOLK_H
#define ZOLK_ZOLK_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- File access: one operation on one record file
 *
 *   operation   5 digits: "00005" get equal, "00009" get greater or equal, "00006" get next,
 *               "00002" insert, "00003" update and "00004" delete the record last read,
 *               "00001" close
 *   record      the record; key 0 is its leading bytes. Texts are cleaned in place before a write.
 *   key_1...    the value of each further key, for a read by that key
 *   status      7 digits, out: 0 done, 3 no file, 4 not found, 5 duplicate key, 9 end of file. Any
 *               other is a failure that has been reported to the suite. A close leaves it alone.
 *   key_number  4 digits: "0000", or "0001" for key_1 and so on
 *   open_mode   3 characters: "000" normal, which creates a missing file; "00r" read-only
 *
 * Every call leaves "00002", "0000" and "000" in operation, key_number and open_mode, so set all
 * three before each call: one that does not is an insert. The file opens on the first call and
 * stays open until it is closed; all callers share its position. */

/* The goods catalogue: GoodsCatalogueRecord, 200 bytes; keys of 24, 54, 19, 59 and 74. */
int32_t ZOLKA01(void* area, void* operation, void* record, void* key_1, void* key_2, void* key_3,
                void* key_4, void* status, void* key_number, void* open_mode);

/* Quantities by quarter: FileA02Record, 253 bytes; keys of 56 and 56. */
int32_t ZOLKA02(void* area, void* operation, void* record, void* key_1, void* status,
                void* key_number, void* open_mode);

/* Article prices by location: FileA03Record, 64 bytes; key of 27. */
int32_t ZOLKA03(void* area, void* operation, void* record, void* status, void* key_number,
                void* open_mode);

/* FileA04Record, 441 bytes; keys of 32 and 82. */
int32_t ZOLKA04(void* area, void* operation, void* record, void* key_1, void* status,
                void* key_number, void* open_mode);

/* The stock: StockRecord, 151 bytes; keys of 27, 47 and 27. */
int32_t ZOLKA05(void* area, void* operation, void* record, void* key_1, void* key_2, void* status,
                void* key_number, void* open_mode);

/* Movements: FileA06Record, 210 bytes; key of 93, with duplicates. */
int32_t ZOLKA06(void* area, void* operation, void* record, void* status, void* key_number,
                void* open_mode);

/* Locations: LocationRecord, 82 bytes; key of 7. */
int32_t ZOLKA11(void* area, void* operation, void* record, void* status, void* key_number,
                void* open_mode);

/* Quantities by document: FileA15Record, 122 bytes; keys of 90, 89, 89 and 89. */
int32_t ZOLKA15(void* area, void* operation, void* record, void* key_1, void* key_2, void* key_3,
                void* status, void* key_number, void* open_mode);

/* FileA16Record, 108 bytes; four keys of 87, all with duplicates. */
int32_t ZOLKA16(void* area, void* operation, void* record, void* key_1, void* key_2, void* key_3,
                void* status, void* key_number, void* open_mode);

/* Demand by source: FileA17Record, 111 bytes; key of 72. */
int32_t ZOLKA17(void* area, void* operation, void* record, void* status, void* key_number,
                void* open_mode);

/* Price batches: FileA29Record, 94 bytes; key of 42. */
int32_t ZOLKA29(void* area, void* operation, void* record, void* status, void* key_number,
                void* open_mode);

/* Article parameters: ArticleParameterRecord, 58 bytes; key of 24. */
int32_t ZOLKA30(void* area, void* operation, void* record, void* status, void* key_number,
                void* open_mode);

/* FileA32Record, 79 bytes; key of 24. The module never creates this file. */
int32_t ZOLKA32(void* area, void* operation, void* record, void* status, void* key_number,
                void* open_mode);

/* Dated batches: FileA34Record, 95 bytes; key of 35. The module never creates this file. */
int32_t ZOLKA34(void* area, void* operation, void* record, void* status, void* key_number,
                void* open_mode);

/* FileA35Record, 40 bytes; key of 4. */
int32_t ZOLKA35(void* area, void* operation, void* record, void* status, void* key_number,
                void* open_mode);

/* FileA96Record, 49 bytes; key of 7. */
int32_t ZOLKA96(void* area, void* operation, void* record, void* status, void* key_number,
                void* open_mode);

/* FileA99Record, 129 bytes; keys of 19 and 69. The suite's GOTRR01 creates this file. */
int32_t ZOLKA99(void* area, void* operation, void* record, void* key_1, void* status,
                void* key_number, void* open_mode);

/* Creates the file of the file-access program `program_id` (8 characters, as is `caller_id`) under
 * `file_name` (44), replacing any file of that name. `record_length` and `page_size` are two bytes
 * each, little-endian. `result` (2) becomes "09" if the creation failed, else "00", also for a
 * program whose file the module does not know. */
int32_t ZOLKR01(void* area, void* caller_id, void* program_id, void* file_name, void* record_length,
                void* page_size, void* result);

/* ---- Listings, each of the entity in the common area */

/* Prints the goods catalogue into the suite's spool and, unless the area says no, a text copy. */
int32_t ZOLKT03A(void* area);

/* Adds a StockByLocationRecord for every stock that holds a quantity to the indexed file
 * `file_name` (42 characters). */
int32_t ZOLKT10A(void* area, void* file_name);

/* Adds an ArticleStockSummaryRecord for every article that is in demand to the indexed file named
 * by the first 42 of the 100 characters of `file_name`, and each quantity found to file A17. */
int32_t ZOLKT33A(void* area, void* file_name);

/* ---- Postings
 *
 * `movement_type` is a MovementTypeRecord (61 bytes), `location` a LocationRecord (82) and
 * `article` a GoodsCatalogueRecord (200); all three are only read. No status comes back: failures
 * and malformed numbers are reported to the suite. */

/* Takes goods into stock. `receipt` is a StockReceiptRecord (76 bytes). */
int32_t ZOLKR16(void* area, void* receipt, void* movement_type, void* location, void* article);

/* Takes goods out of stock. `issue` is a StockIssueRecord (821 bytes). A refused issue changes no
 * file; its reason goes into the area's message_number and to the suite's message routine. */
int32_t ZOLKR22(void* area, void* issue, void* movement_type, void* location, void* article);

#ifdef __cplusplus
}
#endif

#endif /* ZOLK_ZOLK_H */
