#pragma once
// Test support: the stand-in server with a chosen catalogue, and the
// process-wide selection client re-seated on a wrapper made after the switch,
// or a test client of its own with the process-wide one gone.

#include "foundation/selection/QuarryLibWrapper.h"

#include <comshim/Testing.h>

#include <gtest/gtest.h>

#include <QtCore/QVector>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace selection_test {

//! The tests' own catalogue: cases neither the shipped nor the fixture catalogue has.
inline std::string own_catalogue_path()
{
    return GLACIMO_CALCULATION_TEST_DATA "/desktop_selection_catalogue.json";
}

//! Switches the server to a catalogue for the test's lifetime and gives the
//! process a client of that catalogue; restores both afterwards.
class ServerCatalogue {
public:
    //! `path` empty: the shipped catalogue.
    explicit ServerCatalogue(const std::string& path)
    {
        EXPECT_EQ(comshim::test_hooks::use_server_catalogue(path), 0) << path;
        QuarryLib::selection_client = std::make_shared<QuarryLib::Wrapper>();
    }
    ~ServerCatalogue()
    {
        comshim::test_hooks::set_server_registered(true);
        comshim::test_hooks::use_server_catalogue("");
        QuarryLib::selection_client = saved_;
    }
    ServerCatalogue(const ServerCatalogue&) = delete;
    ServerCatalogue& operator=(const ServerCatalogue&) = delete;

    QuarryLib::Wrapper& client() { return *QuarryLib::selection_client; }

private:
    std::shared_ptr<QuarryLib::Wrapper> saved_ = QuarryLib::selection_client;
};

//! A client of the fixture catalogue owned by the test; the process-wide
//! client is dropped, so anything reaching it would find nothing.
struct OwnClient : testing::Test {
    ServerCatalogue server{comshim::test_hooks::fixture_catalogue_path()};
    QuarryLib::Wrapper client;
    std::map<int, QuarryLib::Product> catalogue;

    void SetUp() override
    {
        QuarryLib::selection_client.reset();
        ASSERT_TRUE(client.isValid());
        std::vector<QuarryLib::Product> products;
        for (const int kind : {0, 1}) {
            ASSERT_TRUE(client.listProducts(products, {10}, {}, {}, {kind}, {}));
            for (const QuarryLib::Product& p : products)
                catalogue.emplace(p.productId, p);
        }
    }

    //! One product per unit of the listed ids.
    QVector<QuarryLib::Product> units(const std::vector<int>& ids)
    {
        QVector<QuarryLib::Product> selection;
        for (const int id : ids) {
            EXPECT_EQ(catalogue.count(id), 1u) << id;
            selection.append(catalogue[id]);
        }
        return selection;
    }
};

} // namespace selection_test
