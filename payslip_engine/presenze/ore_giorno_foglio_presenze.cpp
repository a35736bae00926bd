#include "payslip_engine/presenze/ore_giorno_foglio_presenze.hpp"

#include <algorithm>
#include <span>
#include <string_view>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/presenze/giorni_settimana_presenze.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/regole_comuni/assenze_malattia_mensili.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "payslip_engine/regole_comuni/sviluppo_cig.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ev = pds::eventi;
namespace pr = pds::pres;
using core::Dec;

constexpr const char* ARCHIVIO_TABE = "/usr/pag/base/tabe";
// The general table's record of the wage-supplement options (kind '6', number 1).
constexpr char TIPO_TABE_CIG = '6';
constexpr int SABATO = 6;
constexpr int DOMENICA = 7;

bool vuoto(std::string_view t) {
    return std::all_of(t.begin(), t.end(), [](char c) { return c == ' ' || c == '\0'; });
}

bool iniziaCon(const std::string& p, std::string_view codice) {
    return p.compare(0, codice.size(), codice) == 0;
}

bool festivitaSoppressa(const std::string& p) {
    return iniziaCon(p, "FECSO") || iniziaCon(p, "FERSO");
}

}  // namespace

FoglioOreCig::FoglioOreCig(CalcoloBustaContext* ctx, const char* anagrafica, int dipendente,
                           bool festiviContati)
    : ctx_(ctx),
      anagrafica_(anagrafica),
      pres_("pres", 'r', 'm'),
      dipendente_(dipendente),
      festiviContati_(festiviContati),
      fissoMese_(fnDipendenteConImportoFissoMese(ctx) != 0),
      record_(static_cast<std::size_t>(std::max(pres_.lunghezzaRecord(), pr::tracciato.lunghezza)),
              '\0') {}

bool FoglioOreCig::conGiorniS() {
    if (conGiorniS_ < 0)
        conGiorniS_ =
            fnCalendarioHaGiorniS(ctx_, pds::intero(anagrafica_, pds::dip::DIP_CODICE_ORARIO));
    return conGiorniS_ == 1;
}

const char* FoglioOreCig::giorno(int anno, int mese, int giorno) {
    if (!pres_) return nullptr;
    return leggiGiornoFoglio(pres_, record_, dipendente_, anno, mese, giorno) == 0 ? record_.data()
                                                                                   : nullptr;
}

const FoglioOreCig::Evento* FoglioOreCig::evento(int codice) {
    if (codice == 0) return nullptr;
    auto [it, nuovo] = eventi_.try_emplace(codice);
    Evento& e = it->second;
    if (nuovo) {
        e.record.assign(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
        e.letto = fnLeggiTabellaEventi(codice, e.record.data()) == 1;
        e.causale = e.letto ? pds::intero(e.record.data(), ev::EV_CAUSALE) : 0;
        if (e.causale != 0) {
            std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
            e.definizione = labor::svc4::LeggiArchivioLire_Euro(e.causale, 0, ' ', ARCHIVIO_CAUSA,
                                                                definizione.data(), 0) == 1;
            if (e.definizione)
                e.personalizzazione =
                    std::string(pds::testo(definizione.data(), pds::causa::CA_CLASSE));
        }
    }
    return e.letto ? &e : nullptr;
}

GiornoFoglioCig FoglioOreCig::valuta(const char* presenza, int anno, int mese, int giorno,
                                     char lettera) {
    GiornoFoglioCig esito;
    const Dec lavorate = pds::dec(presenza, pr::PR_ORE);
    esito.ore = lavorate;
    const int settimana = core::giornoSettimana(core::numeroGiorno(anno, mese, giorno));
    // A Saturday off of a five-day calendar, or a Sunday.
    const bool riposoSettimanale = (settimana == SABATO && conGiorniS()) || settimana == DOMENICA;
    const int slot = pr::PR_EVENTO.ripetizioni;
    // The events of the day and the hours they carry, apart from the holidays (but the holiday
    // paid on a day off, FEFIG).
    Dec oreEventi;
    for (int i = 0; i < slot; ++i) {
        const Evento* e = evento(pds::intero(presenza, pr::PR_EVENTO, i));
        if (e == nullptr) continue;
        char ore[7];
        pds::dec(presenza, pr::PR_ORE_EVENTO, i).salva(ore, 7);
        if (e->definizione) {
            const std::string p = e->personalizzazione;
            if (fnArrotondaQuantitaCig(e->causale, p.c_str(), ore) == 1)
                esito.oreCig += Dec::carica(ore, 7);
        }
        const bool festivo = pds::testo(e->record.data(), ev::EV_MARCA) == "FES";
        if (!festivo || iniziaCon(e->personalizzazione, "FEFIG"))
            oreEventi += pds::dec(presenza, pr::PR_ORE_EVENTO, i);
    }
    if ((lettera == 'F' || lettera == 'E' || lettera == 'W') && lavorate.zero() &&
        oreEventi.zero() && (lettera == 'W' || riposoSettimanale))
        esito.riposo = true;
    // The ex-holiday entered alone on its day: the second slot of the day (whose class starts at
    // the record's byte 48) holds no event beside it, as it does for a holiday that falls in a
    // wage-supplement suspension, the suspension's event standing second.
    const bool secondoSlotVuoto = vuoto(pds::testo(presenza, pr::PR_MARCA_EVENTO, 1));
    const bool riposoDelFoglio = pds::lettera(presenza, pr::PR_FESTIVO) == 'S';
    for (int i = 0; i < slot; ++i) {
        const Evento* e = evento(pds::intero(presenza, pr::PR_EVENTO, i));
        if (e == nullptr) continue;
        const char* r = e->record.data();
        const bool festivo = pds::testo(r, ev::EV_MARCA) == "FES";
        if (riposoDelFoglio && festivo && riposoSettimanale) break;
        const bool exFestivita = festivitaSoppressa(e->personalizzazione);
        const std::string_view genere = pds::testo(r, ev::EV_47);
        bool conta = (pds::lettera(r, ev::EV_GENERE) == 'A' && genere != "Tr") ||
                     (pds::lettera(r, ev::EV_122) == 'S' && genere == "T ") ||
                     (exFestivita && !fissoMese_ && secondoSlotVuoto);
        if (e->causale != 0 && !e->definizione) conta = false;
        if (festivo && !festiviContati_ && !exFestivita) conta = false;
        if (!conta) continue;
        esito.ore += pds::dec(presenza, pr::PR_ORE_EVENTO, i);
        // A holiday paid as such replaces the day's work.
        if (festivo) {
            esito.ore -= lavorate;
            break;
        }
    }
    return esito;
}

bool FoglioOreCig::oreGiorno(int32_t data, Dec& ore) {
    ore = Dec{};
    const core::DataCivile d = core::dataDaNumero(data);
    const char* presenza = giorno(d.anno, d.mese, d.giorno);
    if (presenza == nullptr) return false;
    ore = valuta(presenza, d.anno, d.mese, d.giorno, ' ').ore;
    // A Saturday worked by the calendar but empty on the sheet: the timetable's Saturday hours.
    if (ore.zero() && core::giornoSettimana(data) == SABATO && !conGiorniS())
        ore = oreOrarioSenzaCiclo(dipendente_, anagrafica_, d.anno, d.mese);
    return true;
}

bool festiviContatiCig() {
    std::vector<char> tabella(DIMENSIONE_RECORD, '\0');
    return labor::svc4::LeggiArchivioLire_Euro(1, 0, TIPO_TABE_CIG, ARCHIVIO_TABE, tabella.data(),
                                               1) == 1 &&
           pds::lettera(tabella.data(), pds::tabe::TE_FESTIVI_SENZA_ORE) == 'S';
}

int fnOreGiornoFoglioPresenze(CalcoloBustaContext* ctx, const char* busta, char* ore, int32_t data,
                              const char* ditta, const char* anagrafica) {
    (void)ditta;
    FoglioOreCig foglio(ctx, anagrafica, pds::intero(busta, pds::buste::BU_DIPENDENTE),
                        festiviContatiCig());
    Dec totale;
    const bool trovato = foglio.oreGiorno(data, totale);
    totale.salva(ore, 7);
    return trovato ? 1 : 0;
}

}  // namespace kal::payslip
