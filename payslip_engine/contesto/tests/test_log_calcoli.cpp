// The engine's side of the calculation log: the binding, the field labels, the stored lines
// written, deleted and copied through the engine's callbacks, and the transfer of an operation's
// log into the year's archive.

#include "payslip_engine/contesto/log_calcoli.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "platform/calctrace/archivio_log.hpp"
#include "platform/calctrace/area_lavoro_log.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/calctrace/passi_log.hpp"
#include "platform/calctrace/record_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustelog.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

using Riga = std::tuple<int, int, std::string>;  // section, line, text without trailing blanks
using Righe = std::vector<Riga>;

// Kept here, not the shared empty payslip: the log reads a payslip whose other bytes are zero.
std::string busta(int dipendente) {
    std::string b(3000, '\0');
    pds::setTesto(b.data(), pds::buste::BU_TIPO, "B");
    pds::setIntero(b.data(), pds::buste::BU_ANNO, 2024);
    // Only the employee number tells two of these payslips apart, so busta(7) and busta(8) have
    // different log keys while year, month and kind agree.
    pds::setIntero(b.data(), pds::buste::BU_DIPENDENTE, dipendente);
    pds::setIntero(b.data(), pds::buste::BU_MESE, 3);
    *pds::posto(b.data(), pds::buste::BU_GENERE) = 'B';
    pds::setIntero(b.data(), pds::buste::BU_NUMERO, 0);
    return b;
}

LogCalcoliArg testo(const char* t) {
    LogCalcoliArg d;
    return fnLogArgTesto(&d, t);
}

// Each test runs in its own temporary root with an emptied working area. The binding is made from
// the addresses of the four record buffers below, so these must keep their place for as long as
// binding_ is used.
class LogCalcoli : public ::testing::Test {
  protected:
    void SetUp() override {
        // The archives are opened by bare name, such as "bustelog2024", so the current folder must
        // be set before any of them is touched.
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        binding_ = fnCreaLogCalcoliBinding(busta_.data(), anagrafica_, nuovo_, altri_);
        calclog::cancella_log(binding_);
    }

    // One logged sum under `sezione`.
    void passo(int sezione, const char* descrizione) {
        // Each step is 1 + 2 = 3 with unnamed operands, so a stored line reads "Nuovo: 1,00 + 2,00
        // = 3,00" and only section and description tell the steps apart.
        char a[7], b[7], r[7];
        core::Dec::daIntero(1).salva(a, 7);
        core::Dec::daIntero(2).salva(b, 7);
        calclog::piu_dec_log(binding_, sezione, "", a, testo(""), b, testo(""), r,
                             testo(descrizione));
    }

    // The stored lines of a payslip in an archive of the current folder.
    Righe archiviate(const char* archivio, const std::string& chiave) {
        Righe righe;
        const int fd = isam::isamoo(archivio, 'r', 'm');
        // An archive that cannot be opened gives the same empty list as one without lines for the
        // payslip.
        if (fd < 0) return righe;
        char r[calclog::LUNGHEZZA_RECORD_LOG];
        int rc = isam::isamrf(fd, r, 0);
        // The archive is read from end to end because it may also hold lines of other payslips,
        // which are skipped by comparing the leading key bytes. A non-zero code ends the loop.
        for (; rc == 0; rc = isam::isamrn(fd, r, 0)) {
            namespace bl = pds::bustelog;
            if (!pds::inizia(r, bl::BL_CHIAVE_BUSTA,
                             std::string_view(chiave.data(), bl::BL_CHIAVE_BUSTA.lunghezza)))
                continue;
            std::string t(pds::testo(r, bl::BL_TESTO));
            // On an all-blank text find_last_not_of gives npos, and npos + 1 wraps to 0, so the
            // whole string is erased.
            t.erase(t.find_last_not_of(' ') + 1);
            righe.emplace_back(pds::intero(r, bl::BL_SEZIONE), pds::intero(r, bl::BL_RIGA), t);
        }
        isam::isamcl(fd);
        return righe;
    }

    testing::RadiceTemporanea radice_;
    testing::PromptScriptato prompt_;
    std::string busta_ = busta(7);
    char anagrafica_[2048] = {};
    char nuovo_[2048] = {};
    char altri_[2048] = {};
    LogCalcoliBinding binding_{};
};

TEST_F(LogCalcoli, BindingNamesTheArchivesOfThePayslipYear) {
    EXPECT_STREQ("bustelog", binding_.nomeArchivio);
    EXPECT_STREQ("bustelog2024", binding_.nomeArchivioAnno);
    EXPECT_EQ(2024, calclog::annoBinding(binding_));
    EXPECT_EQ(&fnLeggiFlagLog,
              calclog::callbackLog<calclog::FnLeggiFlagLog>(binding_.fnLeggiFlagLog));
    EXPECT_EQ(&sbScriviRigaLog,
              calclog::callbackLog<calclog::FnScriviRigaLog>(binding_.sbScriviRigaLog));
    EXPECT_EQ(&fnRipristinoLogBusta,
              calclog::callbackLog<calclog::FnCopiaLogBusta>(binding_.fnRipristinoLogBusta));
    EXPECT_NE(nullptr, core::risolviHandle<calclog::AreaLavoroLog>(binding_.areaLavoro));
}

TEST_F(LogCalcoli, OperandDescriptors) {
    LogCalcoliArg d;
    const LogCalcoliArg n = fnLogArgNumero(&d, 698);
    EXPECT_EQ(698, n.valore);
    EXPECT_EQ(calclog::ARG_NUMERO, n.tipo);
    EXPECT_EQ(0u, n.testo);
    const char* t = "Paga oraria";
    // The descriptor still holds 698 here, so the checks below also show that setting a text
    // resets the number to 0.
    fnLogArgTesto(&d, t);
    EXPECT_EQ(0, d.valore);
    EXPECT_EQ(calclog::ARG_TESTO, d.tipo);
    // This compares pointers, not characters: the descriptor refers to the caller's own text,
    // which must stay alive as long as the descriptor is used.
    EXPECT_EQ(t, calclog::testoDaHandle(d.testo));
}

TEST_F(LogCalcoli, FieldLabelsOfTheFourRecords) {
    char estraneo[2048] = {};
    // A label depends on both the record's address and the exact offset: 698 is "Imponibile INPS"
    // in the payslip but has no label in altri_ or in an unknown buffer, and 699 has none even in
    // the payslip.
    struct Caso {
        const char* record;
        int offset;
        const char* atteso;  // null: the buffer stays as it was
    } casi[] = {
        {busta_.data(), 698, "Imponibile INPS"},
        {busta_.data(), 1626, "Indennit\xe0 CIG Ordinaria"},
        {busta_.data(), 2345, "Detrazione D.L. 03/2020 ricalcolata"},
        {busta_.data(), 699, nullptr},
        {anagrafica_, 657, "Ore contrattuali"},
        {nuovo_, 1889, "Detrazione altri familiari spettante"},
        {altri_, 1935, "Contributi assoggettati"},
        {altri_, 698, nullptr},
        {estraneo, 698, nullptr},
    };
    for (const auto& c : casi) {
        char buffer[256] = "invariato";
        fnDescrizioneCampoLog(binding_, c.record, c.offset, buffer);
        EXPECT_STREQ(c.atteso != nullptr ? c.atteso : "invariato", buffer) << c.offset;
    }
}

TEST_F(LogCalcoli, StoredTextIsCutOrBlankFilled) {
    const int fd = calclog::apriArchivioLog("bustelog2024");
    ASSERT_GE(fd, 0);
    // The part of these 2100 characters that does not fit in BL_TESTO is dropped.
    const std::string lungo(2100, 'x');
    sbScriviRigaLog(busta_.data(), 3, 1, lungo.c_str(), fd);
    sbScriviRigaLog(busta_.data(), 3, 2, "breve", fd);
    char r[calclog::LUNGHEZZA_RECORD_LOG];
    namespace bl = pds::bustelog;
    // A stored line is found by payslip key, section and line number, so only these parts of r are
    // filled before the keyed read.
    std::memcpy(pds::posto(r, bl::BL_CHIAVE_BUSTA), busta_.data(), bl::BL_CHIAVE_BUSTA.lunghezza);
    pds::setIntero(r, bl::BL_SEZIONE, 3);
    pds::setIntero(r, bl::BL_RIGA, 1);
    ASSERT_EQ(0, isam::isamrk(fd, r, 0));
    EXPECT_EQ(std::string(bl::BL_TESTO.lunghezza, 'x'), pds::testo(r, bl::BL_TESTO));
    pds::setIntero(r, bl::BL_RIGA, 2);
    ASSERT_EQ(0, isam::isamrk(fd, r, 0));
    EXPECT_EQ("breve" + std::string(bl::BL_TESTO.lunghezza - 5, ' '), pds::testo(r, bl::BL_TESTO));
    isam::isamcl(fd);
}

TEST_F(LogCalcoli, SectionDeletionStopsAtAnotherSectionOrPayslip) {
    const std::string altra = busta(8);
    const int fd = calclog::apriArchivioLog("bustelog2024");
    ASSERT_GE(fd, 0);
    // Written as employee/section/line, the archive holds 7/4/1 to 7/4/3, 7/5/1 and 8/4/1. One
    // neighbour shares the payslip and the other the section, so the deletion must compare both.
    for (int riga = 1; riga <= 3; ++riga)
        sbScriviRigaLog(busta_.data(), 4, riga, "q", fd);
    sbScriviRigaLog(busta_.data(), 5, 1, "resta", fd);
    sbScriviRigaLog(altra.data(), 4, 1, "altra", fd);
    fnCancellaRigheLogBusta(busta_.data(), fd, 4);
    isam::isamcl(fd);
    EXPECT_EQ((Righe{{5, 1, "resta"}}), archiviate("bustelog2024", busta_));
    EXPECT_EQ((Righe{{4, 1, "altra"}}), archiviate("bustelog2024", altra));
}

TEST_F(LogCalcoli, BackupOfAPayslipWithoutLinesWritesNothing) {
    // Zero means that nothing was copied; a backup that does copy lines answers -1, as in the
    // restore test.
    EXPECT_EQ(0, calclog::backup_db_log(binding_, busta_.data(), 0));
    EXPECT_TRUE(archiviate("bustelog", busta_).empty());
}

TEST_F(LogCalcoli, TransferReplacesTheWholeLogOfANewPayslip) {
    passo(1, "Vecchio");
    passo(2, "Vecchio");
    ASSERT_EQ(0, calclog::riporta_db_log(binding_, busta_.data(), 0, 1, 1));
    calclog::cancella_log(binding_);
    passo(1, "Nuovo");
    passo(1, "Nuovo");
    sbImpostaFlagLog(0);  // a new payslip: its stored log goes whole
    ASSERT_EQ(0, calclog::riporta_db_log(binding_, busta_.data(), 0, 1, 1));
    // Section 2 of the first run is gone although the second run logged nothing there. The two new
    // steps are numbered 1 and 2 within section 1.
    EXPECT_EQ((Righe{{1, 1, "Nuovo: 1,00 + 2,00 = 3,00"}, {1, 2, "Nuovo: 1,00 + 2,00 = 3,00"}}),
              archiviate("bustelog2024", busta_));
}

TEST_F(LogCalcoli, TransferOfAnOpenPayslipReplacesOnlyRecomputedSections) {
    passo(1, "Vecchio");
    passo(2, "Vecchio");
    passo(3, "Vecchio");
    ASSERT_EQ(0, calclog::riporta_db_log(binding_, busta_.data(), 0, 1, 1));
    calclog::cancella_log(binding_);  // flag 1: section by section
    // Clearing a section marks it as recomputed, so the transfer drops its stored lines: section 1
    // gets the new line, section 2 ends up empty, and section 3, which is not cleared, keeps its
    // old line.
    calclog::cancella_campo_log(binding_, 1);
    passo(1, "Nuovo");
    calclog::cancella_campo_log(binding_, 2);  // recomputed with no steps
    ASSERT_EQ(0, calclog::riporta_db_log(binding_, busta_.data(), 0, 1, 1));
    EXPECT_EQ((Righe{{1, 1, "Nuovo: 1,00 + 2,00 = 3,00"}, {3, 1, "Vecchio: 1,00 + 2,00 = 3,00"}}),
              archiviate("bustelog2024", busta_));
}

TEST_F(LogCalcoli, RestorePutsBackTheLogKeptAtBackup) {
    passo(1, "Prima");
    calclog::riporta_db_log(binding_, busta_.data(), 0, 1, 1);
    const Righe prima = archiviate("bustelog2024", busta_);
    EXPECT_EQ(-1, calclog::backup_db_log(binding_, busta_.data(), 0));
    calclog::cancella_log(binding_);
    sbImpostaFlagLog(0);
    // With flag 0 the next transfer replaces the whole stored log by this section 9. The backup
    // has no section 9, so a restore that merely added lines back would leave it behind and fail
    // the comparison.
    passo(9, "Variazione");
    calclog::riporta_db_log(binding_, busta_.data(), 0, 1, 1);
    EXPECT_EQ(-1, calclog::restore_db_log(binding_, busta_.data()));
    EXPECT_EQ(prima, archiviate("bustelog2024", busta_));
    EXPECT_TRUE(archiviate("bustelog", busta_).empty()) << "the copy is dropped once restored";
}

}  // namespace
}  // namespace kal::payslip
