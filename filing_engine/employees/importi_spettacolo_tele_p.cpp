/*
 * Rebuilds an entertainment worker's monthly pay totals by walking the month's payslips in the
 * archive and sorting their pay items by kind and row. Each payslip that passes the exclusion
 * checks adds to one set of totals, held in memory until the walk ends. The conversion by pay type
 * needs the factors of a payslip, so the last one counted is kept and serves for the month's sums.
 * Only the tele_p image in memory is changed; writing it to the archive is left to the caller.
 */
#include "filing_engine/employees/importi_spettacolo_tele_p.hpp"

#include <fmt/format.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/employees/sport_spettacolo_tipo_paga.hpp"
#include "filing_engine/posting/ricerca_record_mese.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace tp = pds::tele_p;
namespace lf = labor::files;
using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;
constexpr int TABELLA_CAUSALI = 32;
namespace cb = pds::cbuste;
namespace di = pds::dip;

// The factors of the pay-type conversion of a payslip, as 7-byte decimals.
struct Fattori {
    char ore[LD] = {}, giorni[LD] = {}, retribuzione[LD] = {};

    // Without a payslip all three factors stay zero. The days are an integer in the payslip and
    // become a decimal here, the form the conversion is given.
    explicit Fattori(const char* busta = nullptr) {
        if (busta == nullptr) return;
        std::memcpy(ore, pds::posto(busta, bu::BU_ORE_LAVORATE), bu::BU_ORE_LAVORATE.lunghezza);
        Dec::daIntero(pds::intero(busta, bu::BU_GIORNI)).salva(giorni, LD);
        std::memcpy(retribuzione, pds::posto(busta, bu::BU_GG_ORE_RETRIBUITE),
                    bu::BU_GG_ORE_RETRIBUITE.lunghezza);
    }
};

Dec converti(const char* dipendente, const char* busta, const Fattori& f, Dec importo) {
    char valore[LD];
    importo.salva(valore, LD);
    sbConvertiImportoTipoPaga(dipendente, busta, f.ore, f.giorni, f.retribuzione, valore);
    return Dec::carica(valore, LD);
}

bool nelMese(int32_t data, int mese, int anno) {
    // Zero or a negative number means no date, and so matches no month.
    if (data <= 0) return false;
    const core::DataCivile d = core::dataDaNumero(data);
    return d.mese == mese && d.anno == anno;
}

struct Totali {
    Dec b, f1, f2, v, s;
};

// Adds one payslip's pay and items to the totals.
void sommaBusta(const char* dipendente, const char* busta, const char* causali, int mese, int anno,
                Totali* t) {
    // The pay fields are summed unconverted; the conversion is applied once, to the month's total.
    for (int k = 0; k < bu::BU_IMPORTI_RETRIBUZIONE.ripetizioni; ++k)
        t->b += pds::dec(busta, bu::BU_IMPORTI_RETRIBUZIONE, k);
    const Fattori fattori(busta);
    // The hiring or the end date falling in the month is enough; it decides below whether negative
    // 'F' items count.
    const bool entrataUscita =
        nelMese(core::caricaInt32(pds::posto(busta, bu::BU_DATA_ASSUNZIONE)), mese, anno) ||
        nelMese(core::caricaInt32(pds::posto(busta, bu::BU_DATA_CESSAZIONE)), mese, anno);
    std::vector<char> causa(static_cast<std::size_t>(pds::causa::tracciato.lunghezza), ' ');
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(causali, cb::CB_CODICE, i);
        // The first zero code ends the item list; later positions are not looked at.
        if (codice == 0) break;
        // The kind comes only from the definition, so an item whose definition cannot be read is
        // left out and the next one is tried.
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, TABELLA_CAUSALI, "/usr/pag/base/causa",
                                                causa.data(), 1) != 1)
            continue;
        const char tipo = *pds::posto(causa.data(), pds::causa::CA_TIPO_VOCE);
        const char riga = *pds::posto(causali, cb::CB_SEGNO, i);
        Dec importo = pds::dec(causali, cb::CB_IMPORTO, i);
        if ((tipo == 'V' || tipo == 'S') && riga == 'T')
            importo = converti(dipendente, busta, fattori, importo);
        // On a row other than 'T', an 'F' item of -50.00 counts for a worker hired on the 10th of
        // this month, but is dropped when neither date falls in the month; 50.00 counts in both
        // cases. 'T' rows are summed apart, whatever their sign, because that sum is converted at
        // the end.
        if (tipo == 'F') {
            if (riga == 'T')
                t->f1 += importo;
            else if (importo.segno() >= 0 || entrataUscita)
                t->f2 += importo;
        } else if (tipo == 'S' && riga == 'C') {
            t->s += importo;
        } else if (tipo == 'V' && riga == 'C') {
            t->v += importo;
        }
    }
}

void salvaNonNegativo(char* teleP, const pds::Campo& campo, Dec valore) {
    // A total of -12.50 is stored as 0.00.
    if (valore.segno() < 0) valore = Dec{};
    pds::setDec(teleP, campo, valore);
}

}  // namespace

void sbImportiSpettacoloTeleP(const char* parametri, const char* dipendente, const char* rapporto,
                              const char* busta, const char* altriDati, char* teleP, int mese,
                              int anno) {
    char categoria[2];
    // Without other data the employee's own category is passed twice, so the fallback gives the
    // same code.
    sbCodiceOPredefinito(pds::posto(dipendente, di::DIP_CATEGORIA),
                         altriDati != nullptr ? pds::posto(altriDati, pds::abuste::AB_CATEGORIA)
                                              : pds::posto(dipendente, di::DIP_CATEGORIA),
                         categoria);
    if (fnIsCategoriaPM_MF(dipendente, categoria) != 1) return;
    MarcatoreImportiSpettacolo = 'S';
    const std::string percorso = fmt::format("/usr/pag/{:04d}/buste", aziendaParametri(parametri));
    isam::ArchivioAperto buste(percorso, 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), percorso);
        return;
    }
    const int numero = pds::intero(dipendente, di::DIP_NUMERO);
    // The buffer first serves as the start key and then receives each record read. Genre 'A' is
    // the lowest wanted, so the walk meets the 'A' payslips before the 'B' ones.
    std::vector<char> b(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    *pds::posto(b.data(), bu::BU_TIPO) = 'B';
    core::salvaInt16(pds::posto(b.data(), bu::BU_ANNO), static_cast<int16_t>(anno));
    core::salvaInt16(pds::posto(b.data(), bu::BU_DIPENDENTE), static_cast<int16_t>(numero));
    core::salvaInt16(pds::posto(b.data(), bu::BU_MESE), static_cast<int16_t>(mese));
    *pds::posto(b.data(), bu::BU_GENERE) = 'A';
    Totali t;
    Fattori ultimi;
    const char* ultimaBusta = busta;
    std::vector<char> causali(LUNGHEZZA_RECORD, 0);
    std::vector<char> ultimaLetta;
    for (int rc = buste.leggiDaChiave(b); rc == 0; rc = buste.leggiSuccessivo(b)) {
        // The read goes on past the wanted group, so the key fields are compared again for each
        // record; the first one of another employee, month or genre ends the walk.
        if (*pds::posto(b.data(), bu::BU_TIPO) != 'B' ||
            pds::intero(b.data(), bu::BU_ANNO) != anno ||
            pds::intero(b.data(), bu::BU_DIPENDENTE) != numero ||
            pds::intero(b.data(), bu::BU_MESE) != mese)
            break;
        const char genere = *pds::posto(b.data(), bu::BU_GENERE);
        if (genere != 'A' && genere != 'B') break;
        // Cleared for each payslip, so that no codes of the previous one remain in the buffer.
        std::fill(causali.begin(), causali.end(), 0);
        if (lf::fnLAVLeggiRecordCausaleW32(b.data(), causali.data(), lf::MODO_LEGGI, 0) != 0)
            continue;
        // These checks come before the sums and the copy below, so an excluded payslip gives
        // neither amounts nor conversion factors.
        if (fnVerificaCampiBustaOpzioneN(dipendente, causali.data()) == 1 ||
            fnVerificaCampiBustaOpzioneS(dipendente, causali.data()) == 1 ||
            fnHaPosizioneINPSBusta(b.data()) != 1 ||
            fnIsPosizioneINPSBustaDiversa(parametri, b.data()) == 1)
            continue;
        sommaBusta(dipendente, b.data(), causali.data(), mese, anno, &t);
        ultimi = Fattori(b.data());
        // A copy is needed because the next read overwrites the buffer, also with the record that
        // ends the walk.
        ultimaLetta = b;
    }
    if (!ultimaLetta.empty()) ultimaBusta = ultimaLetta.data();
    // B and F1 are converted as whole month sums with the factors of the last counted payslip; F2
    // is added as it stands. If no payslip counted, both sums are zero and no conversion runs.
    if (!t.b.zero()) t.b = converti(dipendente, ultimaBusta, ultimi, t.b);
    if (!t.f1.zero()) t.f1 = converti(dipendente, ultimaBusta, ultimi, t.f1);
    // 1203 is replaced, while 1210 and 1217 add to what the image holds: 100.00 in 1210 with V
    // 30.00 gives 130.00.
    salvaNonNegativo(teleP, tp::TP_1203, t.b + t.f1 + t.f2);
    salvaNonNegativo(teleP, tp::TP_1210, pds::dec(teleP, tp::TP_1210) + t.v);
    salvaNonNegativo(teleP, tp::TP_1217, pds::dec(teleP, tp::TP_1217) + t.s);
    if (rapporto != nullptr && pds::inizia(rapporto, pds::dipa::DA_440, "S"))
        *pds::posto(teleP, tp::TP_186) = 'S';
}

}  // namespace kal::filing
