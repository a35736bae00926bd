#include "payslip_engine/calendario/ore_mensili_part_time.hpp"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/calendario_evento.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/cig/retribuzione_riferimento_cig.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/servizi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/presenze/ore_giorno_foglio_presenze.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/core/testo_composto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace tc = pds::tabco;
namespace te = pds::tabe;
using core::Dec;

constexpr const char* ARCHIVIO_TABQU = "/usr/pag/base/tabqu";
constexpr const char* ARCHIVIO_TABE = "/usr/pag/base/tabe";
// The general table's record of the wage-supplement options (kind '6', number 1).
constexpr char TIPO_TABE_CIG = '6';
// Sections of the calculation log.
constexpr int LOG_PERCENTUALE_PART_TIME = 351;
constexpr int LOG_ORE_LAVORABILI = 363;
// The ceiling of the weekly contract hours, and the weeks of a month's hours under CIG.
constexpr int ORE_SETTIMANALI_MASSIME = 48;
constexpr int SETTIMANE_MINIME = 4;
constexpr int SETTIMANE_MASSIME = 5;
// The yearly calendar record.
constexpr std::size_t LUNGHEZZA_RECORD_CALENDARIO = 768;

LogCalcoliArg testo(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}

bool tra(std::string_view valore, std::initializer_list<std::string_view> elenco) {
    for (std::string_view v : elenco)
        if (valore == v) return true;
    return false;
}

bool leggiTabella(int chiave, char tipo, const char* percorso, char* record) {
    return labor::svc4::LeggiArchivioLire_Euro(chiave, 0, tipo, percorso, record, 1) == 1;
}

bool sabato(int anno, int mese, int giorno) {
    return core::giornoSettimana(core::numeroGiorno(anno, mese, giorno)) == 6;
}

bool aziendaConPresenze(const char* ditta) {
    return pds::lettera(ditta, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S' ||
           pds::lettera(ditta, dt::DT_1024) == 'S';
}

}  // namespace

void marcaCalendarioDaOrario(CalcoloBustaContext* ctx, const char* busta, char* calendario,
                             int anno, int mese) {
    if (mese < 1 || mese > 12) return;
    char* celle = pds::posto(calendario, pds::calenda::CA_GRIGLIA, mese - 1);
    const int giorni = core::giorniNelMese(anno, mese);
    std::string marche(LUNGHEZZA_GIORNI_CALENDARIO, ' ');
    std::array<int, pds::calenda::CELLE_MESE + 1> cella{};
    int g = 0;
    for (int i = 0; i < pds::calenda::CELLE_MESE && g < giorni; ++i) {
        if (celle[i] == 'N') continue;
        ++g;
        marche[static_cast<std::size_t>(g)] = celle[i];
        cella[static_cast<std::size_t>(g)] = i;
    }
    if (g == 0) return;
    sbMarcaGiorniOrario(ctx, busta, marche.data(), anno, mese, 1, g);
    for (int k = 1; k <= g; ++k)
        celle[cella[static_cast<std::size_t>(k)]] = marche[static_cast<std::size_t>(k)];
}

namespace {

// The number of monthly pays: 12, and for each additional pay the company and the employee
// accrue, the share its hours make of the contract's month (a whole pay when it has none).
Dec mensilita(const CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
              const char* contratto, bool fisso) {
    Dec n = Dec::daIntero(12);
    if (fnDipendenteMagMen(ctx, anagrafica) == 1) return n;
    const Dec divisore = pds::dec(contratto, tc::TC_IMPORTO);
    const auto quota = [&](const pds::Campo& oreContratto, const pds::Campo& oreProprie) {
        const Dec ore =
            fisso ? pds::dec(anagrafica, oreProprie) : pds::dec(contratto, oreContratto);
        if (ore.zero() || divisore.zero()) return Dec::daIntero(1);
        char q[7];
        Dec::dividi(ore, divisore).salva(q, 7);
        labor::svc4::sbNewTroncaDecimaliW32(q, 3);
        return Dec::carica(q, 7);
    };
    if (pds::lettera(ditta, dt::DT_TREDICESIMA) == 'S' &&
        pds::lettera(anagrafica, di::DIP_TREDICESIMA) == 'S')
        n += quota(tc::TC_MESI_TREDICESIMA, di::DIP_RAPPORTO_TREDICESIMA);
    if (pds::lettera(ditta, dt::DT_QUATTORDICESIMA) == 'S' &&
        pds::lettera(anagrafica, di::DIP_QUATTORDICESIMA) == 'S')
        n += quota(tc::TC_MESI_QUATTORDICESIMA, di::DIP_RAPPORTO_QUATTORDICESIMA);
    if (pds::lettera(ditta, dt::DT_QUINDICESIMA) == 'S' &&
        pds::lettera(anagrafica, di::DIP_QUINDICESIMA) == 'S')
        n += Dec::daIntero(1);
    if (pds::lettera(ditta, dt::DT_SEDICESIMA) == 'S' &&
        pds::lettera(anagrafica, di::DIP_SEDICESIMA) == 'S')
        n += Dec::daIntero(1);
    return n;
}

}  // namespace

int fnDipendenteMagMen(const CalcoloBustaContext* ctx, const char* anagrafica) {
    if (pds::lettera(anagrafica, di::DIP_ORE_DICHIARATE) != 'S' ||
        pds::lettera(anagrafica, di::DIP_MAGMEN) != 'S')
        return 0;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        if (codiceRiga(ctx, n) == 0) break;
        if (pds::testo(riga(ctx, n), pds::riga_causale_busta::RCB_PERSONALIZZAZIONE) == "MAGMEN")
            return 1;
    }
    return 0;
}

void sbValoreOreGiorni(const char* busta, const char* lavoro, int giorni, char* destinazione) {
    Dec valore = pds::lettera(lavoro, ab::AB_NC_TIPO_RETRIBUZIONE) == 'H'
                     ? Dec::daIntero(giorni) * pds::dec(busta, bu::BU_ORE_GIORNALIERE) *
                           pds::dec(busta, bu::BU_PAGA_ORARIA)
                     : Dec::daIntero(giorni) * pds::dec(busta, bu::BU_PAGA_GIORNALIERA);
    char importo[7];
    valore.salva(importo, 7);
    labor::svc4::fnArrotondLire_EuroW32(importo, 0, valoriModulo().flagValuta);
    if (destinazione != nullptr) std::memcpy(destinazione, importo, 7);
}

int fnOrarioConCiclo(const char* anagrafica, int anno, int mese) {
    int codice = fnCodiceOrarioRipres(pds::intero(anagrafica, di::DIP_NUMERO), anno, mese);
    if (codice == 0) codice = pds::intero(anagrafica, di::DIP_CODICE_ORARIO);
    isam::ArchivioAperto orari(ARCHIVIO_ORARI, 'r', 'm');
    if (!orari) return 0;
    std::vector<char> record(static_cast<std::size_t>(orari.lunghezzaRecord()), 0);
    pds::setLettera(record.data(), pds::orari::OR_TIPO, 'A');
    pds::setIntero(record.data(), pds::orari::OR_CODICE, codice);
    if (orari.leggiEsatto(record) != 0) return 0;
    return pds::intero(record.data(), pds::orari::OR_LUNGHEZZA_TURNO) != 0 ? 1 : 0;
}

int fnOreLavorabiliPeriodoCig(CalcoloBustaContext* ctx, const char* calendario, const char* ditta,
                              const char* anagrafica, char* busta, const char* lavoro, char* ore,
                              char* importo, int senzaLog) {
    if (pds::lettera(busta, bu::BU_GENERE) != 'B') return 0;
    char tabella[DIMENSIONE_RECORD] = {};
    if (!leggiTabella(1, TIPO_TABE_CIG, ARCHIVIO_TABE, tabella)) return 1;
    // 1. Nothing counted yet.
    const Dec zero;
    zero.salva(ore, 7);
    Dec oreCig;
    int riposi = 0;
    CalcoloBustaContext* log = senzaLog != 0 ? nullptr : ctx;
    if (log != nullptr) {
        calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), LOG_ORE_LAVORABILI);
        pds::setIntero(busta, bu::BU_FESTIVITA_DOMENICA, 0);
    }
    int anno = ctx->annoRiferimento, mese = ctx->meseRiferimento;
    int primo = 1, ultimo = core::giorniNelMese(anno, mese);
    if (senzaLog == 0) {
        const core::DataCivile inizio = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_INIZIO));
        const core::DataCivile fine = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_FINE));
        if (inizio.anno != 0 && fine.anno == inizio.anno && fine.mese == inizio.mese) {
            anno = inizio.anno;
            mese = inizio.mese;
            primo = inizio.giorno;
            ultimo = fine.giorno;
        }
    }
    const bool meseIntero = primo == 1 && ultimo == core::giorniNelMese(anno, mese);
    const bool festiviContati = pds::lettera(tabella, te::TE_FESTIVI_SENZA_ORE) == 'S';
    FoglioOreCig foglio(ctx, anagrafica, pds::intero(busta, bu::BU_DIPENDENTE), festiviContati);
    if (!foglio.aperto()) return 1;
    // 2. Each day of the period: the attendance sheet's day where the company keeps one and the
    // employee has it (a day missing from the sheet counts no hours), else the calendar's working
    // days, each worth the payslip's daily hours.
    const bool presenze = aziendaConPresenze(ditta);
    const bool conGiorniS = foglio.conGiorniS();
    int ciclo = -1;
    const Dec oreGiorno = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    // The day's date as its log line names it, "dd/mm/yyyy": the month and the year are written
    // once, the day's two digits at each day.
    char data[16];
    core::componiTesto(data, sizeof data, FMT_COMPILE("{:02d}/{:02d}/{:04d}"), 0, mese, anno);
    for (int g = primo; g <= ultimo; ++g) {
        char tipo = ' ';
        fnTipoGiornoOrario(ctx, g, &tipo, calendario);
        Dec aggiunte;
        if (presenze) {
            const char* presenza = foglio.giorno(anno, mese, g);
            if (presenza == nullptr) continue;
            const GiornoFoglioCig giorno = foglio.valuta(presenza, anno, mese, g, tipo);
            aggiunte = giorno.ore;
            oreCig += giorno.oreCig;
            if (giorno.riposo) ++riposi;
        } else {
            bool conta = tipo != '\0' && std::strchr("LCRXY", tipo) != nullptr;
            if (tipo == 'F') {
                if (festiviContati && (!sabato(anno, mese, g) || !conGiorniS)) conta = true;
                if (!conta) {
                    if (ciclo < 0) ciclo = fnOrarioConCiclo(anagrafica, anno, mese);
                    conta = ciclo == 1;
                }
            }
            if (conta) aggiunte = oreGiorno;
        }
        if (aggiunte.zero()) continue;
        char oreDelGiorno[7];
        aggiunte.salva(oreDelGiorno, 7);
        data[0] = static_cast<char>('0' + g / 10);
        data[1] = static_cast<char>('0' + g % 10);
        piu_dec_log(log, LOG_ORE_LAVORABILI, "&", ore, testo("Ore lavorabili"), oreDelGiorno,
                    testo(data), ore, testo("Ore lavorabili"));
    }
    // 3. The contract limit.
    if (pds::lettera(tabella, te::TE_TETTO_ORE_MESE) == 'S') {
        const Dec limite = fnDipendenteConImportoFisso(ctx) != 0
                               ? pds::dec(anagrafica, di::DIP_ORE_MENSILI_PROPRIE)
                               : pds::dec(anagrafica, di::DIP_ORE_TEMPO_PIENO);
        if (Dec::carica(ore, 7) > limite) limite.salva(ore, 7);
    }
    // 4. The value of the rest days (a sheet's count; none from the calendar alone).
    if (riposi > 0) {
        sbValoreOreGiorni(busta, lavoro, riposi, importo);
        if (log != nullptr) pds::setIntero(busta, bu::BU_FESTIVITA_DOMENICA, riposi);
    }
    // 5. Hours under CIG bound the month (only a sheet records them).
    if (!oreCig.zero()) {
        Dec o = Dec::carica(ore, 7);
        const Dec settimana = pds::dec(lavoro, ab::AB_NC_ORE_CONTRATTO);
        if (meseIntero) {
            Dec minimo = settimana * Dec::daIntero(SETTIMANE_MINIME);
            if (fnDipendenteConImportoFisso(ctx) != 0) {
                const Dec mensile = pds::dec(lavoro, ab::AB_NC_SECONDA_PERCENTUALE);
                const Dec percentuale =
                    mensile.zero() ? pds::dec(lavoro, ab::AB_NC_PERCENTUALE_PART_TIME) : mensile;
                minimo = Dec::dividi(minimo * percentuale, Dec::daIntero(100)).arrotondato(2);
            }
            const Dec massimo = settimana * Dec::daIntero(SETTIMANE_MASSIME);
            if (o < minimo)
                o = minimo;
            else if (o > massimo)
                o = massimo;
        }
        if (o < oreCig) o = oreCig;
        o.salva(ore, 7);
    }
    // 6.
    base::KalArrot(ore, 0, 2, 7, 3, '*');
    return 0;
}

void sbPercentualePartTimeMese(CalcoloBustaContext* ctx, const char* calendario,
                               const char* copiaCalendario, const char* ditta,
                               const char* anagrafica, const char* busta, char* lavoro) {
    (void)ditta;
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    if (!(genere == 'B' || (genere == 'A' && pds::lettera(busta, bu::BU_BASE_N) == 'N'))) return;
    if (fnDipendenteConImportoFisso(ctx) == 0) return;
    const char tipo = fnTipoPartTimeBusta(anagrafica, lavoro);
    if (tipo != 'V' && tipo != 'M') return;
    pds::setDec(lavoro, ab::AB_NC_SECONDA_PERCENTUALE, Dec{});
    char contratto[DIMENSIONE_RECORD];
    char tabella[DIMENSIONE_RECORD] = {};
    if (leggiContrattoLivelloBusta(busta, contratto) != 1 ||
        !leggiTabella(1, TIPO_TABE_CIG, ARCHIVIO_TABE, tabella))
        return;
    const bool festiviContati = pds::lettera(tabella, te::TE_FESTIVI_SENZA_ORE) == 'S';
    const int anno = ctx->annoRiferimento, mese = ctx->meseRiferimento;
    const bool conGiorniS =
        fnCalendarioHaGiorniS(ctx, pds::intero(anagrafica, di::DIP_CODICE_ORARIO)) == 1;
    // The working days of the month by the company's calendar, and the employee's days worked by
    // his own (the one marked from the attendance sheet).
    int lavorabili = 0, lavorati = 0;
    for (int g = 1; g <= core::giorniNelMese(anno, mese); ++g) {
        char t = ' ';
        fnTipoGiornoOrario(ctx, g, &t, copiaCalendario);
        if ((t == 'L' || t == 'C' || t == 'R') ||
            (t == 'F' && festiviContati && !sabato(anno, mese, g)))
            ++lavorabili;
        fnTipoGiornoOrario(ctx, g, &t, calendario);
        if (t != '\0' && std::strchr("LCRXY", t) != nullptr) ++lavorati;
    }
    // The full-time daily hours of the contract: its week over the days a week of the calendar.
    const Dec giorniSettimana = Dec::daIntero(conGiorniS ? 5 : 6);
    const Dec oreGiorno = Dec::dividi(pds::dec(contratto, tc::TC_ORE_SETTIMANALI), giorniSettimana);
    const Dec divisore = Dec::daIntero(lavorabili) * oreGiorno;
    if (divisore.zero()) return;
    const Dec oreLavorate = Dec::daIntero(lavorati) * pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    Dec p = Dec::dividi(oreLavorate * Dec::daIntero(100), divisore).arrotondato(2);
    if (p > Dec::daIntero(100)) p = Dec::daIntero(100);
    pds::setDec(lavoro, ab::AB_NC_SECONDA_PERCENTUALE, p);
}

int sbCalcolaOreMensiliPartTime(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                                char* busta, char* lavoro) {
    // 1. The tables.
    const bool fisso = fnDipendenteConImportoFisso(ctx) != 0;
    char qualifica[DIMENSIONE_RECORD] = {};
    if (const int rc = labor::svc4::LeggiArchivioLire_Euro(pds::intero(busta, bu::BU_QUALIFICA), 0,
                                                           '2', ARCHIVIO_TABQU, qualifica, 1);
        rc != 1)
        return rc;
    char contratto[DIMENSIONE_RECORD];
    if (const int rc = leggiContrattoLivelloBusta(busta, contratto); rc != 1) return rc;
    // 2. Pay kind and contract divisor.
    char genere = ' ';
    if (fisso) {
        const char modo = pds::lettera(anagrafica, di::DIP_TIPO_PART_TIME);
        genere = modo == 'I' ? 'M' : modo == 'R' ? 'H' : ' ';
    } else {
        const char classe = pds::lettera(anagrafica, di::DIP_CLASSE_ORARIO);
        genere = classe == '1' ? 'H' : classe == '2' ? 'G' : classe == '3' ? 'M' : ' ';
    }
    pds::setLettera(lavoro, ab::AB_NC_TIPO_RETRIBUZIONE, genere);
    pds::setDec(lavoro, ab::AB_NC_DIVISORE_GIORNALIERO,
                pds::dec(anagrafica, di::DIP_ORE_TEMPO_PIENO));
    // 3. Weekly contract hours.
    Dec settimana;
    const char categoria = pds::lettera(qualifica, pds::tabqu::TQ_TIPO_LAVORATORE);
    const std::string_view codice = pds::testo(lavoro, ab::AB_TIPO_CONTRIBUZIONE);
    if ((categoria == '\0' || std::strchr("6AEFGHLMNS", categoria) == nullptr) &&
        !tra(codice, {"G1", "H1", "G0", "H0"})) {
        settimana = pds::dec(contratto, tc::TC_ORE_SETTIMANALI);
        if (settimana > Dec::daIntero(ORE_SETTIMANALI_MASSIME))
            settimana = Dec::daIntero(ORE_SETTIMANALI_MASSIME);
    }
    if (tra(pds::testo(anagrafica, di::DIP_CATEGORIA),
            {"BR", "CF", "CR", "CS", "CX", "E2", "FX", "MF", "PM", "PT"}))
        settimana = Dec{};
    pds::setDec(lavoro, ab::AB_NC_ORE_CONTRATTO, settimana);
    // 4. The master's part-time percentage.
    pds::setDec(lavoro, ab::AB_NC_PERCENTUALE_PART_TIME, Dec{});
    if (fisso) {
        calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), LOG_PERCENTUALE_PART_TIME);
        char* percentuale = pds::posto(lavoro, ab::AB_NC_PERCENTUALE_PART_TIME);
        if (!pds::dec(anagrafica, di::DIP_PERCENTUALE_PART_TIME).zero()) {
            movebyte_log(ctx, LOG_PERCENTUALE_PART_TIME, "@", percentuale, testo("% part-time"),
                         pds::posto(anagrafica, di::DIP_PERCENTUALE_PART_TIME),
                         testo("% part-time anagrafica dipendente"), 7);
        } else if (!pds::dec(anagrafica, di::DIP_ORE_MENSILI_PROPRIE).zero()) {
            char cento[7];
            Dec::daIntero(100).salva(cento, 7);
            mul_buf_log(ctx, LOG_PERCENTUALE_PART_TIME, "&",
                        pds::posto(anagrafica, di::DIP_ORE_MENSILI_PROPRIE),
                        testo("Ore mensili part-time anagrafica dipendente"), cento, testo("100"),
                        percentuale, testo("% part-time"));
            div_buf_log(ctx, LOG_PERCENTUALE_PART_TIME, "@", percentuale, testo("% part-time"),
                        pds::posto(anagrafica, di::DIP_ORE_TEMPO_PIENO),
                        testo("Ore lavorative mensili"), percentuale, testo("% part-time"));
            base::KalArrot(percentuale, 0, 2, 7, 3, '*');
        }
    }
    // 5. Monthly pays.
    pds::setDec(lavoro, ab::AB_NC_MENSILITA, mensilita(ctx, ditta, anagrafica, contratto, fisso));
    // 6. The calendar of the reference month, and its untouched copy.
    std::vector<char> calendario(LUNGHEZZA_RECORD_CALENDARIO, '\0');
    if (fnLeggiCalendarioAnnoMese(ctx, calendario.data(), ctx->annoRiferimento,
                                  ctx->meseRiferimento) != 0)
        return 1;
    const std::vector<char> copia = calendario;
    if (pds::lettera(ditta, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S')
        marcaCalendarioDaOrario(ctx, busta, calendario.data(), ctx->annoRiferimento,
                                ctx->meseRiferimento);
    // 7. The month's percentage and the working hours, then the reference pay of the wage
    // supplement on those hours and, for a building worker, the building pay when it is higher.
    sbPercentualePartTimeMese(ctx, calendario.data(), copia.data(), ditta, anagrafica, busta,
                              lavoro);
    char importo[7] = {};
    fnOreLavorabiliPeriodoCig(ctx, calendario.data(), ditta, anagrafica, busta, lavoro,
                              pds::posto(lavoro, ab::AB_NC_ORE), importo, 0);
    sbRetribuzioneRiferimentoCig(ctx, calendario.data(), ditta, anagrafica, busta, lavoro, 0);
    return sbRetribuzioneRiferimentoEdili(ctx, ditta, anagrafica, busta, lavoro);
}

}  // namespace kal::payslip
