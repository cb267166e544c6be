#pragma once
// The records file: one line of JSON in the data folder with a format name, a version and a
// CRC-32 of the records it holds, written through the atomic write of the file layer. Reading
// trusts nothing: a file that is cut, of another version, of a wrong checksum, too large, not a
// plain file, or that holds one value out of range is refused whole, with the reason.
//
// The book of this program run is read once, on first use. A refused file is moved aside
// (Records.json.bad), the player is told once (SaveNotice::RecordsRefused) and play goes on
// with an empty book; the save files, the settings and the checkpoint are never touched.
#include <optional>
#include <string>

#include "records/Records.h"

namespace records {

constexpr const char* kFileName = "Records.json";
constexpr const char* kFormat = "orvel-records";
constexpr int kVersion = 1;
constexpr size_t kMaxBytes = size_t{16} * 1024;

std::string filePath();
std::string asidePath();

std::string encode(const Book& book);
struct Decoded {
    std::optional<Book> book;
    std::string problem;  // why it was refused; empty when book is set
};
Decoded decode(const std::string& text);

enum class Status { Missing, Loaded, Refused };
struct ReadResult {
    Status status = Status::Missing;
    Book book;            // Loaded only
    std::string problem;  // Refused only
};
ReadResult read();
bool write(const Book& book);

// The book of this run: read on first use (a refused file handled as above).
Book& book();
// The last refusal of this run, for the log and the lab; empty when none.
const std::string& refusedBecause();
// Counts a battle's outcome and writes the file; what it set is kept for the report.
Marks record(const Outcome& outcome);
// The marks of the battle that ended last in this run (the report reads them).
const std::optional<Marks>& lastMarks();
void clearLastMarks();

// Back to a fresh program start: the file is read again on next use.
void resetForNewRun();

}  // namespace records
