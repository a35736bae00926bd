#include "filing_engine/posting/sezione_142.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"

#include <fmt/format.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/calendar/eventi_archivio.hpp"
#include "filing_engine/cig/causale_cigfi.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabina.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using campi::decimale;

using core::Dec;
namespace bu = pds::buste;
namespace pr = pds::pres;
namespace ev = pds::eventi;

constexpr int LD = 7;
constexpr int LUNGHEZZA_RECORD = 2048;

// Employee master record.
constexpr int DIP_CLASSE = 170;  // '1', '2', '3'
constexpr int DIP_CONTRATTO = 254;
constexpr int DIP_PART_TIME = 312;  // 'I', 'R'
constexpr int DIP_OPZIONE = 664;    // 'S', 'N'
constexpr int DIP_TABELLA_INFORTUNI = 1752;
// Payslip.
constexpr int BU_CONTA_MN = 119;
constexpr int BU_RIFERIMENTO_1 = 112, BU_RIFERIMENTO_2 = 114;
constexpr int BU_RAPPORTO = 187;  // 'P' part-time
constexpr int BU_CONTA_INFORTUNI = 199;
constexpr int BU_IMPORTO_BASE = 517;
constexpr int BU_PAGA_ORARIA = 524;
constexpr int BU_PAGA_GIORNALIERA = 531;
constexpr int BU_IMPONIBILE = 698;
constexpr int LUNGHEZZA_CHIAVE_BUSTA = 10;
// Linked payslips and injury records.
constexpr int LK_RIFERIMENTO_1 = 10, LK_RIFERIMENTO_2 = 12;
constexpr int LK_BUSTA = 58;
constexpr int MN_ORE = 673;
constexpr int IF_ORE = 285;
// Pay-item record.
constexpr int NUMERO_VOCI = 40;
constexpr int CB_CODICE = 10;
constexpr int CB_MARCA = 90;
constexpr int CB_QUANTITA = 130;
constexpr int CB_IMPORTO = 970;
// Pay-item definition.
constexpr int CA_MENSILE = 77;
constexpr int CA_REGOLA = 93;
constexpr int CA_PERCENTUALE = 94;
constexpr int CA_126 = 126;
constexpr int CA_129 = 129;
constexpr int CA_ALIQUOTA = 507;
constexpr int CA_FISSO = 521;
constexpr int CA_MODO = 571;
// Tables.
constexpr int CODICE_TABELLA_CONTRATTI = 51;
constexpr int TC_MESI_MN = 470;
constexpr int CODICE_TABELLA_INFORTUNI = 49;
// Context record of mode 2.
constexpr int CT_FESTIVI = 172;

void aggiungi(char* campo, Dec valore) {
    if (campo != nullptr) (Dec::carica(campo, LD) + valore).salva(campo, LD);
}
Dec assoluto(Dec valore) {
    return valore.segno() < 0 ? -valore : valore;
}
bool bianco(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}
bool classeTra(std::string_view classe, std::initializer_list<std::string_view> elenco) {
    for (std::string_view c : elenco)
        if (classe.substr(0, c.size()) == c) return true;
    return false;
}

// Classes never part of the pay difference: waiting days, sickness, injury and leave hours.
bool classeEsclusa(std::string_view classe) {
    return classeTra(
        classe, {"CAREN",  "MCAREN", "CARRIM", "ITMLDT", "MALDEH", "MALDEG", "MALORE", "HHLMAL",
                 "GGLMAL", "ITMTDT", "CARINF", "CAREIF", "ITIFDT", "ITIFPG", "ITIFPH", "FEING",
                 "FEINH",  "FEINFG", "FEINTH", "FEINTG", "FEINFH", "INFED",  "INFGA",  "INFDEH",
                 "INFDEG", "INFORE", "HHLINF", "GGLINF", "OREPER", "OREPPT", "CMCDT"});
}
// Classes whose negative amounts count.
bool classeNegativa(std::string_view classe) {
    return classeTra(classe, {"DETR13", "DETR14", "DETR15", "DETR16", "DET13P", "DET14P", "DET15P",
                              "DET16P", "NGOEXG", "NGOEXH", "NGOFEG", "NGOFEH", "NGOPER", "NGORI"});
}

Dec totaleClasse(const char* vociBusta, const char* classe) {
    char importo[LD];
    labor::files::fnLAVLeggiImportoCausaleW32(vociBusta, importo, classe, 0);
    return Dec::carica(importo, LD);
}

// The value of one pay item by its definition's rule.
Dec valoreVoce(const char* causa, Dec importo, Dec quantita) {
    switch (causa[CA_REGOLA]) {
        case '1':
        case '5':
        case '6':
        case '9':
            return importo;
        case '2':
            return arrotondatoValuta(Dec::dividi(importo, Dec::daIntero(2)), 1);
        case '3': {
            const Dec v = importo - decimale(causa, CA_ALIQUOTA) * quantita;
            return v.segno() < 0 ? Dec{} : v;
        }
        case '4':
            return importo -
                   Dec::dividi(importo * decimale(causa, CA_PERCENTUALE), Dec::daIntero(100));
        case '8': {
            const Dec fisso = decimale(causa, CA_FISSO);
            if (causa[CA_MODO] == 'E') return importo > fisso ? importo - fisso : Dec{};
            if (causa[CA_MODO] == 'L') return causa[CA_MENSILE] == 'M' ? fisso : fisso * quantita;
            return Dec{};
        }
        default:
            return Dec{};
    }
}

// The employee's attendance record of a day; false when there is none.
bool leggiGiorno(isam::ArchivioAperto& pres, int32_t giorno, int dipendente,
                 std::vector<char>& record) {
    const core::DataCivile d = core::dataDaNumero(giorno);
    std::fill(record.begin(), record.end(), '\0');
    record[pr::PR_TIPO.offset] = 'A';
    core::salvaInt16(record.data() + pr::PR_ANNO.offset, static_cast<int16_t>(d.anno));
    core::salvaInt16(record.data() + pr::PR_MESE.offset, static_cast<int16_t>(d.mese));
    core::salvaInt16(record.data() + pr::PR_GIORNO.offset, static_cast<int16_t>(d.giorno));
    core::salvaInt16(record.data() + pr::PR_DIPENDENTE.offset, static_cast<int16_t>(dipendente));
    return pres.leggiEsatto(record) == 0;
}

// Walks the linked records of the payslip: those of the given kinds from kind `primo` on.
int sommaCollegate(const char* archivio, const char* busta, char primo, std::string_view generi,
                   bool soloContigui, int offsetOre, char* ore, char* conta) {
    if (ore != nullptr) Dec{}.salva(ore, LD);
    if (conta != nullptr) Dec{}.salva(conta, LD);
    isam::ArchivioAperto a(archivio, 'r', 'm');
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), archivio);
        return 1;
    }
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    std::memcpy(r.data(), busta, 7);
    r[bu::BU_GENERE.offset] = primo;
    core::salvaInt16(r.data() + bu::BU_NUMERO.offset, 0);
    const auto stesso = [&](const char* x) {
        return x[0] == 'B' && std::memcmp(x + 1, busta + 1, 6) == 0;
    };
    for (int rc = a.leggiDaChiave(r); rc == 0 && stesso(r.data()); rc = a.leggiSuccessivo(r)) {
        if (generi.find(r[bu::BU_GENERE.offset]) == std::string_view::npos) {
            if (soloContigui) break;
            continue;
        }
        if (core::caricaInt16(r.data() + LK_RIFERIMENTO_1) !=
                core::caricaInt16(busta + BU_RIFERIMENTO_1) ||
            core::caricaInt16(r.data() + LK_RIFERIMENTO_2) !=
                core::caricaInt16(busta + BU_RIFERIMENTO_2) ||
            std::memcmp(r.data() + LK_BUSTA, busta, LUNGHEZZA_CHIAVE_BUSTA) != 0)
            continue;
        const Dec valore = decimale(r.data(), offsetOre);
        aggiungi(ore, valore);
        if (!valore.zero()) aggiungi(conta, Dec::daIntero(1));
    }
    return 0;
}

}  // namespace

void fnTotaleCausaliRetribuzione(const char* vociBusta, char* totale) {
    Dec somma;
    std::vector<char> causa(LUNGHEZZA_RECORD, 0);
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = core::caricaInt16(vociBusta + CB_CODICE + 2 * i);
        if (codice <= 0) break;
        if (vociBusta[CB_MARCA + i] == 'T' || fnLeggiCausa(codice, causa.data()) != 1) continue;
        const std::string_view classe(causa.data() + pds::causa::CA_CLASSE.offset, 6);
        if (classeEsclusa(classe)) continue;
        const Dec importo = decimale(vociBusta, CB_IMPORTO + LD * i);
        if (importo.segno() < 0 && !classeNegativa(classe)) continue;
        const char regola = causa[CA_REGOLA];
        if (regola == '0' || regola == '7') continue;
        if (causa[CA_126] != '0' && bianco(classe.data(), 6)) continue;
        somma += arrotondatoValuta(
            valoreVoce(causa.data(), importo, decimale(vociBusta, CB_QUANTITA + LD * i)), 0);
    }
    somma.salva(totale, LD);
}

void sbSommaOreEventi(int archivioEventi, const char* giorno, char* lavorate, char* presenze,
                      char* eventi, int modo, const char* contesto, int sabato) {
    aggiungi(lavorate, decimale(giorno, pr::PR_ORE.offset));
    const bool festivo = giorno[pr::PR_FESTIVO.offset] == 'S';
    const bool contestoFestivi = contesto != nullptr && contesto[CT_FESTIVI] == 'S';
    std::vector<char> evento(LUNGHEZZA_EVENTO, 0);
    std::vector<char> secondo(LUNGHEZZA_EVENTO, 0);
    std::vector<char> causa(LUNGHEZZA_RECORD, 0);
    for (int i = 0; i < 5; ++i) {
        const int codice = core::caricaInt16(giorno + pr::PR_EVENTO.offsetDi(i));
        if (fnLeggiEvento(codice, archivioEventi, evento.data()) != 1) continue;
        const Dec ore = decimale(giorno, pr::PR_ORE_EVENTO.offsetDi(i));
        const bool slotFestivo =
            std::memcmp(giorno + pr::PR_MARCA_EVENTO.offsetDi(i), "FES", 3) == 0;
        if (modo == ORE_EVENTI_CONTESTO && festivo && slotFestivo) {
            const int32_t data =
                core::numeroGiorno(core::caricaInt16(giorno + pr::PR_ANNO.offset),
                                   core::caricaInt16(giorno + pr::PR_MESE.offset),
                                   core::caricaInt16(giorno + pr::PR_GIORNO.offset));
            const int nome = core::giornoSettimana(data);
            if (nome == 7 || (nome == 6 && sabato)) return;
        }
        if (presenze != nullptr && evento[ev::EV_GENERE.offset] == 'P' &&
            std::memcmp(evento.data() + ev::EV_MARCA.offset, "FES", 3) != 0)
            aggiungi(presenze, ore);
        if (eventi != nullptr) {
            const bool festivoCig =
                slotFestivo &&
                fnLeggiEvento(core::caricaInt16(giorno + pr::PR_EVENTO.offsetDi(1)), archivioEventi,
                              secondo.data()) == 1 &&
                fnIsCausaleCIGFI(secondo.data()) == 1;
            const bool conta = evento[ev::EV_GENERE.offset] == 'A' ||
                               (evento[ev::EV_122.offset] == 'S' &&
                                std::memcmp(evento.data() + ev::EV_47.offset, "T ", 2) == 0);
            const int voce = core::caricaInt16(evento.data() + ev::EV_CAUSALE.offset);
            if (voce == 0) {
                if (conta) aggiungi(eventi, ore);
            } else if (fnLeggiCausa(voce, causa.data()) == 1) {
                const std::string_view classe(causa.data() + pds::causa::CA_CLASSE.offset, 6);
                const bool ferie = classeTra(classe, {"FECSO", "FERSO"});
                bool regola = false;
                if (modo == ORE_EVENTI_CALENDARIO) regola = causa[CA_129] != '4';
                if (modo == ORE_EVENTI_PRESENZE) regola = ferie;
                if (modo == ORE_EVENTI_CONTESTO) regola = ferie || contestoFestivi;
                const bool termina =
                    ferie && (modo == ORE_EVENTI_PRESENZE || modo == ORE_EVENTI_CONTESTO);
                if (!(festivo && slotFestivo && !regola) && conta) {
                    if (!festivoCig) aggiungi(eventi, ore);
                    if (termina) return;
                }
            }
        }
        if (modo == ORE_EVENTI_CONTESTO && slotFestivo && contestoFestivi) return;
    }
}

void fnOreGiorniEventiPresenze(const char* azienda, const char* dipendente, const char* busta,
                               char* ore, char* giorni) {
    if (busta[bu::BU_GENERE.offset] != 'B') return;
    isam::ArchivioAperto pres(fmt::format("/usr/pag/{:04d}/pres", core::caricaInt16(azienda + 1)),
                              'r', 'm');
    if (!pres) return;
    const int numero = core::caricaInt16(dipendente + pds::dip::DIP_NUMERO.offset);
    std::vector<char> giorno(static_cast<std::size_t>(pres.lunghezzaRecord()), '\0');
    const int32_t fine = core::caricaInt32(busta + bu::BU_PERIODO_FINE.offset);
    for (int32_t g = core::caricaInt32(busta + bu::BU_PERIODO_INIZIO.offset); g > 0 && g <= fine;
         ++g) {
        if (!leggiGiorno(pres, g, numero, giorno)) continue;
        char lavorate[LD], eventi[LD];
        Dec{}.salva(lavorate, LD);
        Dec{}.salva(eventi, LD);
        sbSommaOreEventi(NESSUN_ARCHIVIO_EVENTI, giorno.data(), lavorate, lavorate, eventi,
                         ORE_EVENTI_PRESENZE, nullptr, 0);
        aggiungi(ore, Dec::carica(eventi, LD));
        if (Dec::carica(lavorate, LD).zero() && !Dec::carica(eventi, LD).zero())
            aggiungi(giorni, Dec::daIntero(1));
    }
}

int fnSommaBusteTipoMN(const char* busta, char* ore, char* conta) {
    return sommaCollegate("buste", busta, 'M', "MN", false, MN_ORE, ore, conta);
}

int fnSommaInforTipoI(const char* busta, char* ore, char* conta) {
    return sommaCollegate("infor", busta, 'I', "I", true, IF_ORE, ore, conta);
}

void fnImponibileDifferenzaSezione142(const char* azienda, const char* dipendente,
                                      const char* busta, const char* /*altriDati*/,
                                      const char* vociBusta, char* imponibile) {
    Dec{}.salva(imponibile, LD);
    char voci[LD];
    fnTotaleCausaliRetribuzione(vociBusta, voci);
    Dec totale = decimale(busta, BU_IMPORTO_BASE) + Dec::carica(voci, LD);

    char flagContratto = ' ', flagInfortuni = ' ';
    std::vector<char> tabella(LUNGHEZZA_RECORD, 0);
    if (!bianco(dipendente + DIP_CONTRATTO, 2)) {
        std::memcpy(tabella.data() + pds::tabco::TC_CONTRATTO.offset, dipendente + DIP_CONTRATTO,
                    2);
        tabella[pds::tabco::TC_LIVELLO.offset] = 'I';
        if (labor::svc4::LeggiArchivioLire_Euro(0, 0, CODICE_TABELLA_CONTRATTI,
                                                "/usr/pag/base/tabco", tabella.data(), 1) == 1)
            flagContratto = tabella[TC_MESI_MN];
    }
    const int infortuni = core::caricaInt16(dipendente + DIP_TABELLA_INFORTUNI);
    if (infortuni != 0 &&
        labor::svc4::LeggiArchivioLire_Euro(infortuni, 0, CODICE_TABELLA_INFORTUNI,
                                            "/usr/pag/base/tabina", tabella.data(), 1) == 1)
        flagInfortuni = tabella[pds::tabina::TI_INFORTUNI.offset];

    const char classe = dipendente[DIP_CLASSE];
    const char opzione = dipendente[DIP_OPZIONE];
    const bool partTime = busta[BU_RAPPORTO] == 'P';
    const bool perOre =
        (classe == '1' && opzione == 'N') || (partTime && dipendente[DIP_PART_TIME] == 'R');
    const bool perGiorni = (classe == '2' && opzione == 'N') || (classe == '3' && opzione != 'S');
    if (classe == '3' && opzione == 'S') {
        totale -= assoluto(totaleClasse(vociBusta, "ASTFR"));
    } else if (partTime && dipendente[DIP_PART_TIME] == 'I') {
        totale -= assoluto(totaleClasse(vociBusta, "ASTFRP"));
    } else if (perOre || perGiorni) {
        char assenze[LD], collegate[LD];
        Dec{}.salva(assenze, LD);
        fnOreGiorniEventiPresenze(azienda, dipendente, busta, perOre ? assenze : nullptr,
                                  perOre ? nullptr : assenze);
        // Hours add up hours, days add up counts.
        if (busta[BU_CONTA_MN] == 'S' && flagContratto == '1' &&
            fnSommaBusteTipoMN(busta, perOre ? collegate : nullptr, perOre ? nullptr : collegate) ==
                0)
            aggiungi(assenze, Dec::carica(collegate, LD));
        if (busta[BU_CONTA_INFORTUNI] == 'S' && flagInfortuni == '1' &&
            fnSommaInforTipoI(busta, perOre ? collegate : nullptr, perOre ? nullptr : collegate) ==
                0)
            aggiungi(assenze, Dec::carica(collegate, LD));
        totale += Dec::carica(assenze, LD) *
                  decimale(busta, perOre ? BU_PAGA_ORARIA : BU_PAGA_GIORNALIERA);
    }
    const Dec base = arrotondatoValuta(totale, 1) - decimale(busta, BU_IMPONIBILE);
    (base.segno() < 0 ? Dec{} : base).salva(imponibile, LD);
}

}  // namespace kal::filing
