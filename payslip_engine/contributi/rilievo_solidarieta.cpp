// The solidarity contribution due on the employer's contributions to funds, as the wage-cost
// survey charges it with the payslip's own contributions: the sector entities, the bilateral
// bodies, the assistance fund, the pension fund and its items, and the items of the fund
// contribution codes. A solidarity table is monthly (each payslip takes its own part) or periodic
// (the month's main base payslip takes the part of the whole period, in the months the table
// lists).

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contributi/rilievo_contributi.hpp"
#include "payslip_engine/contributi/rilievo_supporto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/enbilbus.hpp"
#include "platform/descriptors/pag/foncau.hpp"
#include "platform/descriptors/pag/fondo.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tabebi.hpp"
#include "platform/descriptors/pag/tcoass.hpp"
#include "platform/descriptors/pag/tcosol.hpp"
#include "platform/labor/enti_bilaterali.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

using namespace rilievo;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ts = pds::tcosol;

constexpr const char* ARCHIVIO_TCOSOL = "/usr/pag/base/tcosol";
constexpr const char* ARCHIVIO_TABAE = "/usr/pag/base/tabae";
constexpr const char* ARCHIVIO_TABEBI = "/usr/pag/base/tabebi";
constexpr const char* ARCHIVIO_TCOASS = "/usr/pag/base/tcoass";
constexpr const char* ARCHIVIO_FONDO = "/usr/pag/base/fondo";
constexpr const char* ARCHIVIO_FONCAU = "/usr/pag/base/foncau";
// Bounds the index into both the sector table's solidarity codes and the other data's amounts,
// which are paired position by position, so it must fit both fields.
constexpr int POSIZIONI_SETTORE = 8;

using Record = std::vector<char>;

// Code 0 means that no table is linked and returns false without a read. The record is cleared
// first, so nothing of an earlier read survives in a reused buffer. Callers treat false as "no
// contribution due", not as an error.
bool leggiTabella(int codice, int codice2, int dimensione, const char* percorso, Record& r) {
    r.assign(2048, '\0');
    if (codice == 0) return false;
    return labor::svc4::LeggiArchivioLire_Euro(codice, codice2, dimensione, percorso, r.data(),
                                               1) == 1;
}
bool leggiSolidarieta(int codice, Record& r) {
    return leggiTabella(codice, 0, 'A', ARCHIVIO_TCOSOL, r);
}
// Blanks and NUL bytes both count as empty, because records are cleared to NUL before they are
// read while a stored field may be padded with blanks.
bool conCodiceContributo(const Record& s) {
    for (char c : pds::testo(s.data(), ts::TS_CODICE_DM10))
        if (c != ' ' && c != '\0') return true;
    return false;
}
Dec aliquota(const Record& s) {
    return pds::dec(s.data(), ts::TS_ALIQUOTA);
}
// A fund amount at the table's rate, rounded to the cent.
Dec quota(Dec importo, const Record& s) {
    // Each amount is rounded before it is summed, so a total of several quotas can differ by some
    // cents from the rate applied to the summed amounts.
    return perc(importo, aliquota(s)).arrotondato(2);
}

// The months of a table's period: 1, 3, 4, 6, 12; 0 for an unknown periodicity.
int fnMesiPeriodoSolidarieta(const Record& s) {
    switch (pds::lettera(s.data(), ts::TS_PERIODICITA)) {
        case '1':
            return 1;
        case '2':
            return 3;
        case '3':
            return 4;
        case '4':
            return 6;
        case '5':
            return 12;
        default:
            return 0;
    }
}

// One payslip of a period with its companions (the current one's, or read for an earlier one).
struct BustaPeriodo {
    // The pointers are borrowed. For an earlier payslip they refer to buffers that live only
    // during one call of the part function, which must not keep them.
    const char* busta;
    // This and the new-adjustment pointer are null when the companion record is absent or could
    // not be read, so a part function has to test them before use.
    const char* altriDati;
    const char* nuovoConguaglio;
    const VociRilievo* voci;
};

// The part of a payslip for a periodic table: false when the payslip takes nothing.
template <class Parte>
Dec periodica(const RecordRilievo& r, const VociRilievo& voci, const Record& s, Parte parte) {
    // A periodic table is settled by one payslip for the whole period; a payslip that is not due
    // returns zero, so callers can add the result without a test. The part function computes one
    // payslip's amount and is called once for each payslip that counts.
    const char* busta = r.busta;
    const int mesi = fnMesiPeriodoSolidarieta(s);
    // Monthly tables, and those with an unknown periodicity (0), take just the current payslip,
    // whatever its kind or number.
    if (mesi <= 1) return parte(BustaPeriodo{busta, r.altriDati, r.nuovoConguaglio, &voci});
    // Only base payslip number 0 settles the period. If the month's other payslips did so too, the
    // same period would be charged more than once.
    if (pds::lettera(busta, bu::BU_GENERE) != 'B' || pds::intero(busta, bu::BU_NUMERO) != 0)
        return Dec{};
    const int mese = pds::intero(busta, bu::BU_MESE);
    bool mesePeriodo = false;
    for (int k = 0; k < 4; ++k)
        if (pds::intero(s.data(), ts::TS_MESE_VERSAMENTO, k) == mese) mesePeriodo = true;
    if (!mesePeriodo) return Dec{};
    // The period ends with the current month and never reaches into the previous year: month 12
    // with 6 months starts at 7, while month 2 with 3 months would give 0 and is held at 1.
    const int inizio = mese - mesi + 1 < 1 ? 1 : mese - mesi + 1;
    // The visitor is passed as a plain function and cannot capture, so the record, the part
    // function and the running total reach it through this structure.
    struct Raccolta {
        const RecordRilievo* r;
        Parte* parte;
        Dec totale;
    } raccolta{&r, &parte, Dec{}};
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), inizio, pds::intero(busta, bu::BU_DIPENDENTE), "AB", 0,
        mese, ' ', 0, 0,
        [](char* altra, void* dati) -> int {
            auto* x = static_cast<Raccolta*>(dati);
            const char* corrente = x->r->busta;
            // The current payslip lies inside the walked months but is added after the walk, from
            // the companions the caller already holds. Without this skip it would count twice.
            // Month, kind and number identify it.
            if (pds::intero(altra, bu::BU_MESE) == pds::intero(corrente, bu::BU_MESE) &&
                pds::lettera(altra, bu::BU_GENERE) == pds::lettera(corrente, bu::BU_GENERE) &&
                pds::intero(altra, bu::BU_NUMERO) == pds::intero(corrente, bu::BU_NUMERO))
                return 1;
            // Fresh buffers for each payslip keep one month's data from passing into the next. The
            // readers return 0 on success; otherwise the part function receives null.
            Record altri(2048, '\0'), nc(2048, '\0');
            const bool conAltri =
                labor::files::fnLAVAccessoAltriDatiBustaW32(altra, altri.data(), 1, 0) == 0;
            const bool conNc =
                labor::files::fnLAVAccessoDatiNuovoConguaglioW32(altra, nc.data(), 1, 0) == 0;
            // Working on a copy leaves the caller's record unchanged. The context is dropped and
            // the mode set to 1 before the items of the earlier payslip are gathered, while fields
            // such as the employer stay those of the current one.
            RecordRilievo rr = *x->r;
            rr.ctx = nullptr;
            rr.modo = 1;
            rr.busta = altra;
            const VociRilievo vociAltra = fnVociRilievoSalari(rr);
            x->totale += (*x->parte)(BustaPeriodo{altra, conAltri ? altri.data() : nullptr,
                                                  conNc ? nc.data() : nullptr, &vociAltra});
            return 1;
        },
        &raccolta);
    // For a three-month table due in month 3, the walk has summed months 1 and 2 and this adds
    // month 3.
    return raccolta.totale + parte(BustaPeriodo{busta, r.altriDati, r.nuovoConguaglio, &voci});
}

// 1. Sector entities: the other-data amounts of the positions whose solidarity table has a
// contribution code.
Dec sbSolidarietaEntiSettore(const RecordRilievo& r, const VociRilievo& voci) {
    Record settore;
    if (!leggiTabella(pds::intero(r.busta, bu::BU_SETTORE), 0, 'B', ARCHIVIO_TABAE, settore))
        return Dec{};
    // The first non-zero code among the sector's positions chooses the table whose periodicity
    // governs all the positions. If that table cannot be read, the sector entities yield nothing.
    int primo = 0;
    for (int k = 0; k < POSIZIONI_SETTORE && primo == 0; ++k)
        primo = pds::intero(settore.data(), pds::tabae::TB_ALIQUOTA_TCOSOL, k);
    Record s;
    if (!leggiSolidarieta(primo, s)) return Dec{};
    return periodica(r, voci, s, [](const BustaPeriodo& b) {
        Dec t;
        Record sett, tab;
        // The sector is read again from each payslip, since an earlier month may belong to a
        // different sector than the current one.
        if (b.altriDati == nullptr ||
            !leggiTabella(pds::intero(b.busta, bu::BU_SETTORE), 0, 'B', ARCHIVIO_TABAE, sett))
            return t;
        for (int k = 0; k < POSIZIONI_SETTORE; ++k) {
            const Dec importo = pds::dec(b.altriDati, ab::AB_CONTRIBUTO_ALIQUOTA, k);
            const int codice = pds::intero(sett.data(), pds::tabae::TB_ALIQUOTA_TCOSOL, k);
            // Amounts are taken as stored, with no rate applied. With amounts 10, 0, 5 and codes
            // 7, 7, 0, only the 10 counts, provided table 7 has a contribution code. The table
            // must be read before its code is tested, so the order of the conditions matters.
            if (importo.zero() || codice == 0 || !leggiSolidarieta(codice, tab) ||
                !conCodiceContributo(tab))
                continue;
            t += importo;
        }
        return t;
    });
}

// The payslip's bilateral-body rows (of one body when `ente` is not 0), each handed to `visita`.
void righeEnti(const char* busta, int ditta, int ente,
               const std::function<void(const char* riga)>& visita) {
    labor::bilaterali::StrutturaENBILBUS s;
    labor::bilaterali::sbInizializzaStrutturaENBILBUS_W32(&s);
    s.TipoRecord = pds::lettera(busta, bu::BU_TIPO);
    s.Anno = pds::intero(busta, bu::BU_ANNO);
    s.Dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    s.Mese = pds::intero(busta, bu::BU_MESE);
    s.Genere = pds::lettera(busta, bu::BU_GENERE);
    s.Numero = pds::intero(busta, bu::BU_NUMERO);
    s.Ditta = ditta;
    s.CodiceEnte = ente;
    s.Busta = busta;
    // The reader takes a non-const pointer, so a local copy of the callable is handed over. It has
    // to outlive the read, which is why it is not a temporary.
    auto f = visita;
    labor::bilaterali::fnLetturaArchivioENBILBUS_W32(
        &s,
        [](char* riga, void* p) -> int {
            (*static_cast<std::function<void(const char*)>*>(p))(riga);
            return labor::bilaterali::VISITA_PROSEGUI;
        },
        &f);
}

// A payslip's part of one body: the rows' solidarity amount, when the row carries both amounts.
Dec sbSolidarietaRigaEnteBilaterale(const char* busta, int ditta, int ente) {
    Dec t;
    righeEnti(busta, ditta, ente, [&](const char* riga) {
        const Dec importo = pds::dec(riga, pds::enbilbus::EN_CONTRIBUTO_SOLIDARIETA);
        // A row without a base is ignored even if it has an amount. The sign is not tested, so a
        // negative amount lowers the total.
        if (!importo.zero() && !pds::dec(riga, pds::enbilbus::EN_IMPONIBILE_SOLIDARIETA).zero())
            t += importo;
    });
    return t;
}

// 2. Bilateral bodies: each body of the payslip's rows whose solidarity table has a contribution
// code, monthly or over its period.
Dec sbSolidarietaEntiBilaterali(const RecordRilievo& r, const VociRilievo& voci) {
    std::vector<int> enti;
    righeEnti(r.busta, r.ditta, 0, [&](const char* riga) {
        const int codice = pds::intero(riga, pds::enbilbus::EN_CODICE_ENTE);
        // Each body is kept once, because the sum for a body already covers all its rows: rows for
        // bodies 12, 12 and 30 give the list 12, 30. Keeping the duplicate would count body 12
        // twice.
        if (codice != 0 && std::find(enti.begin(), enti.end(), codice) == enti.end())
            enti.push_back(codice);
    });
    Dec t;
    for (const int codice : enti) {
        Record ente, tab;
        // Each condition relies on the one before: the body's record supplies the solidarity code,
        // and that table supplies the contribution code. A failure skips this body alone and the
        // others go on.
        if (!leggiTabella(codice, 0, 'E', ARCHIVIO_TABEBI, ente) ||
            !leggiSolidarieta(pds::intero(ente.data(), pds::tabebi::EB_ALIQUOTA), tab) ||
            !conCodiceContributo(tab))
            continue;
        const int ditta = r.ditta;
        // The body's own table decides the periodicity, so one payslip can settle a monthly body
        // and a periodic one side by side.
        t += periodica(r, voci, tab, [ditta, codice](const BustaPeriodo& b) {
            return sbSolidarietaRigaEnteBilaterale(b.busta, ditta, codice);
        });
    }
    return t;
}

// 3. The assistance fund's contribution of the payslip.
Dec sbSolidarietaFondoAssistenza(const RecordRilievo& r, const VociRilievo& voci) {
    // The fund's key is stored in the new-adjustment record, so without that record no fund can be
    // identified.
    if (r.nuovoConguaglio == nullptr) return Dec{};
    Record fondo, s;
    if (!leggiTabella(pds::intero(r.nuovoConguaglio, ab::AB_CHIAVE_TCOASS), 0, 'A', ARCHIVIO_TCOASS,
                      fondo) ||
        !leggiSolidarieta(pds::intero(fondo.data(), pds::tcoass::TA_ALIQUOTA), s) ||
        !conCodiceContributo(s))
        return Dec{};
    // The table serves for the contribution code and the periodicity only; the contribution is
    // added as stored, without applying a rate.
    return periodica(r, voci, s, [](const BustaPeriodo& b) {
        return b.nuovoConguaglio == nullptr
                   ? Dec{}
                   : pds::dec(b.nuovoConguaglio, ab::AB_CONTRIBUTO_ASSISTENZA);
    });
}

// 4. The pension fund: the employer's and the employee's contributions and the fund's items, at
// the rates of the fund's solidarity tables.
Dec sbSolidarietaFondoPensione(const RecordRilievo& r, const VociRilievo& voci) {
    const char* busta = r.busta;
    const int codice = pds::intero(busta, bu::BU_CODICE_FONDO);
    const int secondo = pds::intero(busta, bu::BU_SOTTOCODICE_FONDO);
    Record fondo;
    // Both the fund code and its sub-code are needed to identify a fund; either at zero means that
    // the payslip has none.
    if (codice == 0 || secondo == 0 || !leggiTabella(codice, secondo, 'S', ARCHIVIO_FONDO, fondo))
        return Dec{};
    Dec t;
    Record datore, dipendente;
    const bool conDatore =
        leggiSolidarieta(pds::intero(fondo.data(), pds::fondo::FO_ALIQUOTA_PRIMA), datore);
    const bool conDipendente =
        leggiSolidarieta(pds::intero(fondo.data(), pds::fondo::FO_ALIQUOTA_SECONDA), dipendente);
    // The current payslip must itself carry a positive contribution, even when the table is
    // periodic; otherwise the period's earlier months are not looked at. The employee's
    // contribution below follows the same rule.
    if (conDatore && pds::dec(busta, bu::BU_FONDO) > Dec{} && conCodiceContributo(datore))
        t += periodica(r, voci, datore, [&](const BustaPeriodo& b) {
            // A negative month counts as zero and does not offset the others: 50, -20 and 30 are
            // charged as 50 and 30, each rounded on its own.
            return quota(nonNegativo(pds::dec(b.busta, bu::BU_FONDO)), datore);
        });
    if (conDipendente && pds::dec(busta, bu::BU_FONDO_2) > Dec{} && conCodiceContributo(dipendente))
        t += periodica(r, voci, dipendente, [&](const BustaPeriodo& b) {
            return quota(nonNegativo(pds::dec(b.busta, bu::BU_FONDO_2)), dipendente);
        });
    // One table serves all the fund's items. The employer's is chosen when it has a contribution
    // code or a rate, the employee's only when the employer's is unreadable or has neither. The
    // chosen table must then have both.
    const Record* voce = nullptr;
    if (conDatore && (conCodiceContributo(datore) || !aliquota(datore).zero()))
        voce = &datore;
    else if (conDipendente)
        voce = &dipendente;
    if (voce != nullptr && conCodiceContributo(*voce) && !aliquota(*voce).zero()) {
        const Record& s = *voce;
        t += periodica(r, voci, s, [&](const BustaPeriodo& b) {
            Dec q;
            for (const VoceRilievo& v : b.voci->voci)
                if (unaDelle(v, {"COAGFO", "COMIAN", "PRVPRE", "PRVBEN", "VOLAZI"}))
                    q += quota(assoluto(v.importo), s);
            return q;
        });
    }
    return t;
}

// 5. The fund items of the context rows, each at the rate of its own fund's table.
Dec sbSolidarietaCausaliFondoPensione(const RecordRilievo& r, const VociRilievo& voci) {
    const char* busta = r.busta;
    if (r.ctx == nullptr || pds::intero(busta, bu::BU_CODICE_FONDO) == 0 ||
        pds::intero(busta, bu::BU_SOTTOCODICE_FONDO) == 0)
        return Dec{};
    Dec t;
    for (const VoceRilievo& v : voci.voci) {
        if (!unaDelle(v, {"2FPARC", "2FAARC", "2FPART", "2FAART", "2FPVAZ", "2FAVAZ"})) continue;
        // The key is written into the record before the read, so leggiTabella cannot be used here:
        // it would clear these fields.
        Record causale(2048, '\0');
        pds::setLettera(causale.data(), pds::foncau::FC_TIPO, 'A');
        pds::setIntero(causale.data(), pds::foncau::FC_FONDO,
                       pds::intero(busta, bu::BU_CODICE_FONDO));
        pds::setIntero(causale.data(), pds::foncau::FC_SOTTOCODICE,
                       pds::intero(busta, bu::BU_SOTTOCODICE_FONDO));
        pds::setIntero(causale.data(), pds::foncau::FC_CAUSALE, v.codice);
        if (labor::svc4::LeggiArchivioLire_Euro(v.codice, 1, 'A', ARCHIVIO_FONCAU, causale.data(),
                                                0) != 1 ||
            pds::intero(causale.data(), pds::foncau::FC_MAPPATA) == 0)
            continue;
        Record fondo, s;
        if (!leggiTabella(pds::intero(causale.data(), pds::foncau::FC_FONDO_MAPPATO),
                          pds::intero(causale.data(), pds::foncau::FC_SOTTOCODICE_MAPPATO), 'S',
                          ARCHIVIO_FONDO, fondo))
            continue;
        int codice = pds::intero(fondo.data(), pds::fondo::FO_ALIQUOTA_PRIMA);
        // The second code is tried only when the first is zero, not when the first table turns out
        // to be unreadable or without a rate.
        if (codice == 0) codice = pds::intero(fondo.data(), pds::fondo::FO_ALIQUOTA_SECONDA);
        // The item is added directly, without going through the period logic, so only tables of
        // monthly periodicity ('1') are accepted.
        if (!leggiSolidarieta(codice, s) || !conCodiceContributo(s) || aliquota(s).zero() ||
            pds::lettera(s.data(), ts::TS_PERIODICITA) != '1')
            continue;
        t += quota(assoluto(v.importo), s);
    }
    return t;
}

// 6 and 7. The items whose definition carries a contribution code and a rate: COCONT, and the
// other items of the fund codes M900 ... M909.
Dec causaliCodiceContributo(const VociRilievo& voci, bool cocont) {
    Dec t;
    // Items from primaNonLetta onwards are left out, since the contribution code and rate used
    // below belong to the item's definition. The index must not exceed the number of items.
    for (std::size_t i = 0; i < voci.primaNonLetta; ++i) {
        const VoceRilievo& v = voci.voci[i];
        const std::string_view dm10(v.dm10, 4);
        const bool e = uguale(v, "COCONT");
        // The two selections exclude each other: a COCONT item with code M900 counts in the first
        // and is skipped in the second, so adding both never charges an item twice.
        if (cocont ? (!e || v.importo.zero())
                   : (e || !(dm10 == "M900" || dm10 == "M990" || dm10 == "M940" || dm10 == "M980" ||
                             dm10 == "M906" || dm10 == "M907" || dm10 == "M908" || dm10 == "M909")))
            continue;
        // The explicit length 2 makes the NUL part of the searched set; as a plain C string the
        // set would end at the blank, and a code of NUL bytes would pass as filled.
        if (dm10.find_first_not_of(" \0", 0, 2) == std::string_view::npos || v.aliquota.zero())
            continue;
        t += perc(assoluto(v.importo), v.aliquota).arrotondato(2);
    }
    return t;
}

Dec sbSolidarietaCOCONT(const VociRilievo& voci) {
    return causaliCodiceContributo(voci, true);
}
Dec sbSolidarietaContributiM9(const VociRilievo& voci) {
    return causaliCodiceContributo(voci, false);
}

}  // namespace

Dec sbBaseContributoSolidarieta(const RecordRilievo& r, const VociRilievo& voci, const char*) {
    Dec t = sbSolidarietaEntiSettore(r, voci) + sbSolidarietaEntiBilaterali(r, voci) +
            sbSolidarietaFondoAssistenza(r, voci) + sbSolidarietaFondoPensione(r, voci);
    // The last three parts read only the current payslip's items and have no period to cover. They
    // are added in mode 0 alone; any other mode returns the four fund and entity parts.
    if (r.modo == 0) {
        t += sbSolidarietaCausaliFondoPensione(r, voci);
        t += sbSolidarietaCOCONT(voci);
        t += sbSolidarietaContributiM9(voci);
    }
    return t;
}

}  // namespace kal::payslip
