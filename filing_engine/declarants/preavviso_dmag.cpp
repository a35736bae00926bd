#include "filing_engine/declarants/preavviso_dmag.hpp"
#include "filing_engine/declarants/supporto_dmag.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/declarants/giorni_lavorativi_dmag.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/busta_dmag.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace ba = pds::busta_dmag;
namespace par = pds::parametri;

constexpr std::size_t LUNGHEZZA_RECORD = 2048;
constexpr int CODICE_TABELLA_CAUSALI = 32;
constexpr int CODICE_TABELLA_QUALIFICHE = 50;
constexpr int MESI = 12;

// Termination payslips (kinds 'C' and 'L'): ten item slots with code, amount, notice period
// and the mark 'B' of the items kept out of the spreading.
constexpr int SLOT_PREAVVISO = pds::buste::BU_VOCE_CODICE_CIL.ripetizioni;

std::string percorsoBuste(const char* azienda) {
    return fmt::format("/usr/pag/{:04d}/buste", pds::intero(azienda, pds::ditte::DT_DITTA));
}

char* importoMese(char* preavviso, int mese) {
    return preavviso + (mese - 1) * 7;
}
char* giorniMese(char* preavviso, int mese) {
    return preavviso + (MESI + mese - 1) * 7;
}

// Whether pay item `codice` is a notice item by its definition.
bool vocePreavviso(int codice) {
    std::vector<char> d(LUNGHEZZA_RECORD, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_CAUSALI,
                                            "/usr/pag/base/causa", d.data(), 1) != 1)
        return false;
    return std::memcmp(pds::posto(d.data(), pds::causa::CA_CLASSE), "PREAV", 5) == 0 &&
           pds::testo(d.data(), pds::causa::CA_ASSOGGETTAMENTO)[0] != '0';
}

// Calls `usa(anno, mese, giorni)` for the months of the period `dal` to `al` whose number is the
// options month (whatever their year) and that have working days; `ammesso(anno, mese)` may
// keep a month out before its days are counted.
template <typename Ammesso, typename Usa>
void perOgniMesePeriodo(const char* parametri, const char* dipendente, const char* azienda,
                        int32_t dal, int32_t al, Ammesso ammesso, Usa usa) {
    if (dal <= 0 || al < dal) return;
    const int meseOpzioni = pds::intero(parametri, par::PAR_MESE);
    const int orario = pds::intero(dipendente, pds::dip::DIP_CODICE_ORARIO);
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    const core::DataCivile inizio = core::dataDaNumero(dal);
    const core::DataCivile fine = core::dataDaNumero(al);
    for (int i = inizio.anno * MESI + inizio.mese - 1; i <= fine.anno * MESI + fine.mese - 1; ++i) {
        const int anno = i / MESI, mese = i % MESI + 1;
        if (mese != meseOpzioni || !ammesso(anno, mese)) continue;
        const int giorni = fnGiorniLavorativiMese(anno, dal, al, mese, orario, numero, azienda);
        if (giorni == 0) continue;
        usa(mese, giorni);
    }
}

std::vector<char> bufferBusta(const isam::ArchivioAperto& a) {
    return std::vector<char>(std::max<std::size_t>(static_cast<std::size_t>(a.lunghezzaRecord()),
                                                   LUNGHEZZA_BUSTA_AGRICOLA),
                             '\0');
}

}  // namespace

void sbPreavvisoVociBustaDmag(const char* parametri, const char* dipendente, const char* busta,
                              char* preavviso, const char* azienda) {
    std::vector<char> qualifica(LUNGHEZZA_RECORD, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(dipendente, pds::dip::DIP_QUALIFICA), 0,
                                            CODICE_TABELLA_QUALIFICHE, "/usr/pag/base/tabqu",
                                            qualifica.data(), 1) != 1)
        return;
    std::vector<char> voci(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, voci.data(), labor::files::MODO_LEGGI, 0) !=
        0)
        return;
    const int ditta = pds::intero(azienda, pds::ditte::DT_DITTA);
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    for (int n = 0; n < cb::CB_CODICE.ripetizioni; ++n) {
        const int codice = pds::intero(voci.data(), cb::CB_CODICE, n);
        if (codice == 0) break;
        if (!vocePreavviso(codice)) continue;
        const int32_t dal = pds::data(voci.data(), cb::CB_DATA_INIZIO, n);
        const int32_t al = pds::data(voci.data(), cb::CB_DATA_FINE, n);
        const Dec importo = pds::dec(voci.data(), cb::CB_IMPORTO, n);
        perOgniMesePeriodo(
            parametri, dipendente, azienda, dal, al,
            // Notice of months in which the worker is no longer paid is not declared.
            [&](int anno, int mese) {
                return fnEsisteBustaDalMese(ditta, anno, mese, numero) == 1;
            },
            [&](int mese, int giorni) {
                char quota[7];
                importo.salva(quota, 7);
                sbProporzionaGiorniLavorativi(dipendente, quota, dal, al, giorni, azienda);
                (Dec::carica(importoMese(preavviso, mese), 7) + Dec::carica(quota, 7))
                    .salva(importoMese(preavviso, mese), 7);
                if (Dec::daIntero(giorni) > Dec::carica(giorniMese(preavviso, mese), 7))
                    Dec::daIntero(giorni).salva(giorniMese(preavviso, mese), 7);
            });
    }
}

void sbPreavvisoCessazioneDmag(const char* parametri, const char* dipendente, const char* busta,
                               char* preavviso, const char* azienda) {
    const std::string percorso = percorsoBuste(azienda);
    isam::ArchivioAperto buste(percorso, 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), percorso);
        return;
    }
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int numero = pds::intero(busta, bu::BU_DIPENDENTE);
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    std::vector<char> r = bufferBusta(buste);
    std::span<char> record(r.data(), static_cast<std::size_t>(buste.lunghezzaRecord()));
    *pds::posto(r.data(), bu::BU_TIPO) = 'B';
    core::salvaInt16(pds::posto(r.data(), bu::BU_ANNO), static_cast<int16_t>(anno));
    core::salvaInt16(pds::posto(r.data(), bu::BU_DIPENDENTE), static_cast<int16_t>(numero));
    core::salvaInt16(pds::posto(r.data(), bu::BU_MESE), static_cast<int16_t>(meseBusta));
    *pds::posto(r.data(), bu::BU_GENERE) = 'C';
    bool trovato = false;
    for (int rc = buste.leggiDaChiave(record); rc == 0; rc = buste.leggiSuccessivo(record)) {
        if (*pds::posto(r.data(), bu::BU_TIPO) != 'B' ||
            pds::intero(r.data(), bu::BU_ANNO) != anno ||
            pds::intero(r.data(), bu::BU_DIPENDENTE) != numero)
            break;
        const char genere = *pds::posto(r.data(), bu::BU_GENERE);
        if (genere != 'C' && genere != 'L') continue;
        for (int k = 0; k < SLOT_PREAVVISO; ++k) {
            const int codice = pds::intero(r.data(), bu::BU_VOCE_CODICE_CIL, k);
            if (codice == 0) break;
            if (pds::inizia(r.data(), bu::BU_CARATTERE_VOCE_CIL, "B", k) || !vocePreavviso(codice))
                continue;
            trovato = true;
            const int32_t dal = pds::data(r.data(), bu::BU_VOCE_DAL, k);
            const int32_t al = pds::data(r.data(), bu::BU_VOCE_AL, k);
            const char* importo = pds::posto(r.data(), bu::BU_VOCE_IMPORTO, k);
            perOgniMesePeriodo(
                parametri, dipendente, azienda, dal, al, [](int, int) { return true; },
                [&](int mese, int giorni) {
                    // The month's amount is the share of the last item that reaches it; the
                    // days of all items add up.
                    std::memcpy(importoMese(preavviso, mese), importo,
                                bu::BU_VOCE_IMPORTO.lunghezza);
                    sbProporzionaGiorniLavorativi(dipendente, importoMese(preavviso, mese), dal, al,
                                                  giorni, azienda);
                    (Dec::carica(giorniMese(preavviso, mese), 7) + Dec::daIntero(giorni))
                        .salva(giorniMese(preavviso, mese), 7);
                });
        }
    }
    if (!trovato && pds::intero(parametri, par::PAR_MESE) >= meseBusta)
        sbPreavvisoVociBustaDmag(parametri, dipendente, busta, preavviso, azienda);
}

void sbPreavvisoMesiAnno(const char* parametri, const char* dipendente, const char* posizione,
                         char* preavviso, const char* azienda) {
    isam::ArchivioAperto buste(percorsoBuste(azienda), 'r', 'm');
    if (!buste) return;
    const int anno = pds::intero(parametri, par::PAR_ANNO);
    const int meseOpzioni = pds::intero(parametri, par::PAR_MESE);
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    const int numeroPosizione = pds::intero(posizione, pds::posagr::PA_POSIZIONE);
    // The joint-company test keeps the payslip's own position in a copy of the run's record.
    std::vector<char> lavoro(parametri, parametri + LUNGHEZZA_PARAMETRI);
    std::vector<char> r = bufferBusta(buste);
    const std::size_t lunghezza = static_cast<std::size_t>(buste.lunghezzaRecord());
    std::span<char> record(r.data(), lunghezza);
    const auto delLavoratore = [&] {
        return *pds::posto(r.data(), bu::BU_TIPO) == 'B' &&
               pds::intero(r.data(), bu::BU_ANNO) == anno &&
               pds::intero(r.data(), bu::BU_DIPENDENTE) == numero;
    };
    // The months follow one another in the payslip key: the read that ends a month is the first
    // payslip of the next month that has any, and the months between have none. A month is
    // searched afresh only after a failed read.
    int rc = 0;
    bool cerca = true;
    for (int m = 1; m <= MESI; ++m) {
        if (cerca) {
            std::fill(r.begin(), r.end(), '\0');
            *pds::posto(r.data(), bu::BU_TIPO) = 'B';
            core::salvaInt16(pds::posto(r.data(), bu::BU_ANNO), static_cast<int16_t>(anno));
            core::salvaInt16(pds::posto(r.data(), bu::BU_DIPENDENTE),
                             static_cast<int16_t>(numero));
            core::salvaInt16(pds::posto(r.data(), bu::BU_MESE), static_cast<int16_t>(m));
            rc = buste.leggiDaChiave(record);
        } else {
            // A month's search starts on a cleared buffer: past the stored record, the
            // agricultural data of the last month's payslip go.
            std::fill(r.begin() + static_cast<std::ptrdiff_t>(lunghezza), r.end(), '\0');
        }
        for (; rc == 0; rc = buste.leggiSuccessivo(record)) {
            if (!delLavoratore() || pds::intero(r.data(), bu::BU_MESE) != m) break;
            const char genere = *pds::posto(r.data(), bu::BU_GENERE);
            if (genere != 'A' && genere != 'B') continue;
            // The agricultural data of the payslip (tariff zone, position number); a joint
            // company's payslip whose referent is another company is that company's.
            sbDatiAgricoliBusta(r.data());
            if (fnIsAziendaCongiuntaAltroReferente(lavoro.data(), r.data()) == 1) continue;
            const char zona = pds::testo(r.data(), ba::BA_ZONA_TARIFFARIA)[0];
            if (zona == ' ' || zona == '\0') continue;
            if (pds::intero(r.data(), ba::BA_NUMERO_POSIZIONE) != numeroPosizione) continue;
            if (core::caricaInt32(pds::posto(r.data(), bu::BU_DATA_CESSAZIONE)) != 0)
                sbPreavvisoCessazioneDmag(parametri, dipendente, r.data(), preavviso, azienda);
            else if (meseOpzioni >= m)
                sbPreavvisoVociBustaDmag(parametri, dipendente, r.data(), preavviso, azienda);
        }
        if (rc != 0) {
            cerca = true;
            continue;
        }
        // Past the worker's payslips of the year: the later months have none.
        const int prossimo = pds::intero(r.data(), bu::BU_MESE);
        if (!delLavoratore() || prossimo > MESI) break;
        if (prossimo < m) {
            cerca = true;
            continue;
        }
        cerca = false;
        m = prossimo - 1;
    }
}

}  // namespace kal::filing
