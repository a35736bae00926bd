#include "collab_payslip/testata/comune_soppresso_sub.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/alici3.hpp"
#include "platform/descriptors/base/comuni.hpp"
#include "platform/descriptors/base/taddcom.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/comune_esteso.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::collab {

namespace {

namespace ce = pds::comune_esteso;
namespace ta = pds::taddcom;
namespace sb = pds::sub_buste;

constexpr int ANNO_PRIME_DELIBERE = 2000;

bool vuoto(std::string_view t) {
    return t.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

// The name of a municipality of the register, as "%40.40s" trimmed; blank when it is not there.
std::string nomeComune(std::string_view codice) {
    std::vector<char> c(static_cast<std::size_t>(ce::tracciato.lunghezza), ' ');
    std::memcpy(c.data(), codice.data(), std::min<std::size_t>(codice.size(), 4));
    if (fnLeggiComuneSub(c.data(), 0, 0) != 0) return {};
    std::string nome = fmt::format("{:40.40}", pds::testo(c.data(), pds::comuni::CO_NOME));
    nome.erase(nome.find_last_not_of(std::string(" \0", 2)) + 1);
    return nome;
}

// The date of the successor's resolution for the surtax: its main record with a date, from `anno`
// back; 0 when none.
int32_t delibera(std::string_view successore, int anno) {
    isam::ArchivioAperto taddcom("/usr/base/taddcom", 'r', 'm');
    if (!taddcom) {
        sbErroreSub(
            fmt::format("Errore <{}> in apertura archivio: /usr/base/taddcom", taddcom.errore()));
        return 0;
    }
    std::vector<char> r(static_cast<std::size_t>(taddcom.lunghezzaRecord()), '\0');
    for (int a = anno; a >= ANNO_PRIME_DELIBERE; --a) {
        std::fill(r.begin(), r.end(), '\0');
        pds::setTesto(r.data(), ta::TA_COMUNE, successore);
        pds::setIntero(r.data(), ta::TA_ANNO, a);
        pds::setLettera(r.data(), ta::TA_TIPO, '1');
        pds::setIntero(r.data(), ta::TA_PROGRESSIVO, 0);
        if (taddcom.leggiEsatto(r) == 0 && pds::data(r.data(), ta::TA_DATA_DELIBERA) != 0)
            return pds::data(r.data(), ta::TA_DATA_DELIBERA);
    }
    return 0;
}

}  // namespace

int fnLeggiComuneSub(char* comune, int chiave, int parti) {
    struct Parte {
        const char* archivio;
        int bit;
        const pds::Campo& posto;
    };
    static const Parte PARTI[] = {
        {"/usr/base/comuni", 0, ce::CE_COMUNI},
        {"/usr/base/alici1", 1, ce::CE_ALICI1},
        {"/usr/base/alici2", 2, ce::CE_ALICI2},
        {"/usr/base/alici3", 4, ce::CE_ALICI3},
    };
    const std::string codice(comune, 4);
    for (const Parte& p : PARTI) {
        if (p.bit != 0 && (parti & p.bit) == 0) continue;
        isam::ArchivioAperto a(p.archivio, 'r', 'm');
        if (!a) {
            sbErroreSub(
                fmt::format("Errore <{}> in apertura archivio: {}", a.errore(), p.archivio));
            return 1;
        }
        if (p.bit == 0 && chiave != 0 && a.selezionaChiave(chiave) != 0) return 1;
        std::vector<char> r(
            static_cast<std::size_t>(std::max<int>(a.lunghezzaRecord(), p.posto.lunghezza)), ' ');
        std::memcpy(r.data(), p.bit == 0 ? comune : codice.data(),
                    p.bit == 0 ? std::min<std::size_t>(r.size(), p.posto.lunghezza) : 4);
        if (a.leggiEsatto(r) != 0) return 1;
        std::memcpy(pds::posto(comune, p.posto), r.data(), p.posto.lunghezza);
    }
    return 0;
}

void sbAvvisoComuneSoppressoSub(const char* anagrafica, const char* busta, const char* codice,
                                int anno) {
    const std::string_view vecchio(codice, 4);
    if (vuoto(vecchio)) return;
    std::vector<char> c(static_cast<std::size_t>(ce::tracciato.lunghezza), ' ');
    std::memcpy(c.data(), codice, 4);
    if (fnLeggiComuneSub(c.data(), 0, 4) != 0) return;
    const char* alici3 = pds::posto(c.data(), ce::CE_ALICI3);
    const std::string successore(pds::testo(alici3, pds::alici3::ALI3_COMUNE_SUCCESSORE));
    const int32_t soppressione = pds::data(alici3, pds::alici3::ALI3_DATA_SOPPRESSIONE);
    if (vuoto(successore) || soppressione <= 0 ||
        pds::data(busta, sb::SB_DATA_PAGAMENTO) <= soppressione)
        return;
    const int32_t data = delibera(successore, anno);
    const core::DataCivile s = core::dataDaNumero(soppressione);
    std::string testo = fmt::format(
        "Per il {} selezionato risulta valorizzato, nella sezione dei dati fiscali sul campo "
        "\"Addizionale regionale e comunale al 01/01/{:04d}\", il comune {:4.4} {}, soppresso in "
        "data {:02d}/{:02d}/{:04d}.\n\n",
        "collaboratore", pds::intero(anagrafica, pds::sub_dip::SD_ANNO), vecchio,
        nomeComune(vecchio), s.giorno, s.mese, s.anno);
    const std::string nuovo = nomeComune(successore);
    if (data > 0) {
        const core::DataCivile d = core::dataDaNumero(data);
        testo += fmt::format(
            "Il nuovo comune {:4.4} {} ha pubblicato una delibera per addizionale "
            "comunale in data {:02d}/{:02d}/{:04d}{}.\n\n",
            successore, nuovo, d.giorno, d.mese, d.anno,
            data < soppressione ? ", antecedente la data di soppressione del vecchio comune" : "");
    } else {
        testo += fmt::format(
            "Il nuovo comune {:4.4} {} non ha pubblicato una delibera unica con le "
            "aliquote di addizionale comunale valida per tutti i comuni "
            "soppressi.\n\n",
            successore, nuovo);
    }
    testo +=
        "Si ricorda che \xe8 possibile eseguire il lavoro di servizio \"Verifica e ricostruzione "
        "comuni soppressi\" per verificare e/o sostituire il nuovo comune a tutti i dipendenti "
        "residenti in comuni soppressi.\nSe la delibera stabilisce il mantenimento di aliquote ed "
        "esenzioni diversificate per comune soppresso e la fusione prevede pi\xf9 di 2 comuni, "
        "\xe8 "
        "consigliabile non eseguire il lavoro di servizio 'Verifica e ricostruzione comuni "
        "soppressi', mantenere il comune soppresso nei dati fiscali dell'anagrafica del "
        "lavoratore nella sezione sopra indicata ed applicare cos\xec le aliquote e le esenzioni "
        "specifiche.";
    fnMessaggioSub(0, 0, 0, 12, testo);
}

}  // namespace kal::collab
