#pragma once
// The changes this process makes to archives, counted by the archive's name: a copy of a record
// taken outside the record manager (the reads a payslip repeats) stays good while the count of its
// archive's name stands still. Every change of the records counts (also one undone by a rollback,
// which changes them back), and so do a build and a release of the archive's files (before they
// are copied, renamed or deleted). Names are counted in a few slots, letter case aside: a count
// that moved may belong to another name of its slot, never the other way round.

#include <atomic>
#include <cstdint>
#include <string_view>

namespace kal::isam {

// The count of the archive named by the last component of `percorso` (a logical path, a bare
// name or the path of its files without extension): a copy may keep the counter, which stays
// where it is for the life of the process.
const std::atomic<std::uint64_t>& modificheArchivioNome(std::string_view percorso);
// Counts a change of the archive named by the last component of `percorso`.
void contaModificaArchivio(std::string_view percorso);
// The slot that counts the changes of the archive named by the last component of `percorso`:
// one that changes the same archive again and again (a connection) finds it once and counts on
// it, as contaModificaArchivio would.
std::atomic<std::uint64_t>& postoModificheArchivio(std::string_view percorso);

}  // namespace kal::isam
