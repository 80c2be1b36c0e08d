/*
 * Drives the server through its dispatch interface, by member number, the way a client does, and
 * compares the answers with the fixture catalogue. Most tests walk lists: the caller passes a
 * status variable set to 0 and output variables by reference, repeats the call with the same
 * status, and stops when it turns negative. The status carries the position in the list, so it
 * must not be changed between calls and must be reset before another list starts. The remaining
 * tests cover constants, error codes and the array that receives envelope points.
 */
#include "ServerTestSupport.h"

#include <map>
#include <set>
#include <vector>

using namespace comshim;
using namespace selection_server_test;

namespace {

//! Runs a list to its end: `step` makes one call with the status variable;
//! returns how many entries came, checking every entry's status is >= 1.
int runList(Variant& status, const std::function<void()>& step)
{
    // Zero starts a list from its beginning, so a variable left negative by an earlier list can be
    // used again.
    status = Variant(0);
    int entries = 0;
    // Bounds the walk, so a server that never reports the end fails the test instead of hanging
    // it.
    for (int guard = 0; guard < 1000; ++guard) {
        step();
        // The call that reports the end brings no entry and is not counted. The step has already
        // run by then, which is why the callers' steps check the status themselves before they
        // collect anything.
        if (status.as_i4() < 0)
            return entries;
        EXPECT_GE(status.as_i4(), 1);
        ++entries;
    }
    ADD_FAILURE() << "list never ended";
    return entries;
}

// Adds nothing to the fixture; it gives these tests their own suite name.
class ServerLists : public FixtureServer {};

} // namespace

TEST_F(ServerLists, ServerConstants)
{
    EXPECT_EQ(get(server, 0x04).as_i4(), 0);
    EXPECT_EQ(get(server, 0x05).as_i4(), 1);
    // Only the type is checked here, not the value.
    EXPECT_EQ(get(server, 0x0C).type(), VarType::I4);
    EXPECT_EQ(get(server, 0x0F).as_i4(), 1);
    EXPECT_EQ(get(server, 0x10).as_i4(), 2);
    EXPECT_EQ(get(server, 0x11).as_i4(), 3);
    // A set drops duplicates, so a size of 3 shows that the three constants differ without fixing
    // their values.
    const std::set<int> modes = {get(server, 0x15).as_i4(), get(server, 0x16).as_i4(), get(server, 0x17).as_i4()};
    EXPECT_EQ(modes.size(), 3u);
    // Members 0x18 to 0x1F are the product types 1 to 8, numbered from 101: 0x19 gives 102.
    for (int t = 1; t <= 8; ++t) {
        EXPECT_EQ(get(server, 0x18 + t - 1).as_i4(), 100 + t);
    }
    EXPECT_EQ(get(server, 0x20).as_i4(), 1);
    EXPECT_EQ(get(server, 0x22).as_i4(), -3);
    EXPECT_EQ(get(selector, 0x03).as_bstr(), "en");
    // One selector and one conditions object per server object.
    EXPECT_EQ(get(server, 0x27).as_object(), selector);
    EXPECT_EQ(get(selector, 0x02).as_object(), conditions);
}

TEST_F(ServerLists, CategoriesAndPowerSupplies)
{
    Variant status, catId, name("Some text"), flag(false);
    std::vector<int> categories;
    runList(status, [&] {
        method(selector, 0x0B, {byref(status), byref(catId), byref(name), byref(flag)});
        if (status.as_i4() >= 0)
            categories.push_back(catId.as_i4());
    });
    // Comparing the whole vector checks the order as well as the contents.
    EXPECT_EQ(categories, (std::vector<int>{10, 20}));

    // The starting values give the variables their types, whole numbers and a double for the
    // voltage; a variable of the wrong type can be refused, as the I2 status in DispatchErrors is.
    Variant index(0), frequency(0), phases(0), voltage(0.0);
    std::vector<int> ids;
    std::vector<int> frequencies;
    runList(status, [&] {
        method(selector, 0x0C,
               {byref(status), byref(index), byref(name), byref(frequency), byref(phases), byref(voltage)});
        if (status.as_i4() >= 0) {
            ids.push_back(index.as_i4());
            frequencies.push_back(frequency.as_i4());
        }
    });
    EXPECT_EQ(ids, (std::vector<int>{1, 2}));
    EXPECT_EQ(frequencies, (std::vector<int>{50, 60}));
}

TEST_F(ServerLists, FamiliesOfAKindThenTheirProductsPerPowerSupply)
{
    // The solver's catalogue walk: families of each kind, then each family's
    // products for every power supply; product ids never repeat.
    std::map<int, int> kindOfProduct;
    // The kind is passed by value as the first argument: 0 lists the compressor families, 1 those
    // of the units.
    for (int kind : {0, 1}) {
        Variant status, family(0), familyName("Some text");
        std::vector<int> families;
        runList(status, [&] {
            method(selector, 0x0D, {kind, byref(status), byref(family), byref(familyName)});
            if (status.as_i4() >= 0)
                families.push_back(family.as_i4());
        });
        EXPECT_EQ(families, (kind == 0 ? std::vector<int>{1, 2, 3, 4} : std::vector<int>{5, 6}));
        for (int familyId : families) {
            EXPECT_GE(familyId, 1);
            for (int supply : {1, 2}) {
                // The inner list has its own status, separate from the one used for the families.
                Variant listStatus, productId(0), productKind(0), productName("Some text");
                runList(listStatus, [&] {
                    method(selector, 0x0F,
                           {byref(listStatus), 10, supply, familyId, byref(productId), byref(productKind),
                            byref(productName)});
                    // On the closing call the output variables hold no new product, and checking
                    // them would report the last one as a duplicate.
                    if (listStatus.as_i4() < 0)
                        return;
                    // emplace leaves an existing id alone and returns false for it, so a product
                    // that shows up under a second family or power supply is reported.
                    EXPECT_TRUE(kindOfProduct.emplace(productId.as_i4(), productKind.as_i4()).second)
                        << "product " << productId.as_i4() << " listed twice";
                    EXPECT_EQ(productKind.as_i4(), kind);
                    EXPECT_LE(productName.as_bstr().size(), 40u);
                });
            }
        }
    }
    // Together with the check for duplicates, the count shows that the walk reaches twelve
    // distinct products.
    EXPECT_EQ(kindOfProduct.size(), 12u);
    // The same model under the two power supplies has two ids.
    EXPECT_EQ(kindOfProduct.count(1001), 1u);
    EXPECT_EQ(kindOfProduct.count(1002), 1u);
}

TEST_F(ServerLists, ProductsOfATypeAndOfAnotherCategory)
{
    const int ltType = get(server, 0x19).as_i4();
    Variant status, productId(0), kind(0), name("Some text");
    std::vector<int> found;
    runList(status, [&] {
        // The arguments after the status are category 10, power supply 1, family 3 and the product
        // type.
        method(selector, 0x10, {byref(status), 10, 1, 3, ltType, byref(productId), byref(kind), byref(name)});
        if (status.as_i4() >= 0)
            found.push_back(productId.as_i4());
    });
    EXPECT_EQ(found, (std::vector<int>{1005, 1006}));
    found.clear();
    runList(status, [&] {
        // Family 1 has no product of this type. Such a list is no error: its first call already
        // reports the end.
        method(selector, 0x10, {byref(status), 10, 1, 1, ltType, byref(productId), byref(kind), byref(name)});
        if (status.as_i4() >= 0)
            found.push_back(productId.as_i4());
    });
    EXPECT_TRUE(found.empty());
    // Family 1 has products in category 10, so an empty list here shows that the category is
    // respected.
    EXPECT_EQ(runList(status,
                      [&] {
                          method(selector, 0x0F, {byref(status), 20, 1, 1, byref(productId), byref(kind), byref(name)});
                      }),
              0);
}

TEST_F(ServerLists, DispatchErrors)
{
    Variant status(0), productId(0), kind(0), name("Some text");
    struct Case {
        const char* what;
        std::function<void()> call;
        HRESULT expected;
    };
    // The cases run in this order on one server. "no compressor selected" holds only because the
    // selections tried before it all fail; a successful one placed earlier would change its
    // result.
    const Case cases[] = {
        {"unknown member", [&] { get(server, 0x99); }, DISP_E_MEMBERNOTFOUND},
        {"property called as a method", [&] { method(server, 0x04); }, DISP_E_MEMBERNOTFOUND},
        {"put on a read-only property", [&] { put_property(server, id(0x04), Variant(1)); }, DISP_E_MEMBERNOTFOUND},
        {"text as product id", [&] { method(selector, 0x07, {"1001"}); }, DISP_E_TYPEMISMATCH},
        {"I2 status where I4 is written",
         [&] {
             // A 16-bit variable passed by reference cannot take the 32-bit status, so the call is
             // refused instead of converting.
             Variant shortStatus(std::int16_t{0});
             method(selector, 0x0F, {byref(shortStatus), 10, 1, 1, byref(productId), byref(kind), byref(name)});
         },
         DISP_E_TYPEMISMATCH},
        {"missing arguments",
         [&] {
             method(selector, 0x0F, {byref(status), 10, 1});
         },
         DISP_E_BADPARAMCOUNT},
        {"text as a speed", [&] { put(0x1E, Variant("fast")); }, DISP_E_TYPEMISMATCH},
        {"unknown product", [&] { method(selector, 0x07, {999}); }, E_INVALIDARG},
        {"unit selected as a compressor", [&] { method(selector, 0x07, {2001}); }, E_INVALIDARG},
        {"compressor selected as a unit", [&] { method(selector, 0x09, {1001}); }, E_INVALIDARG},
        {"no compressor selected", [&] { get(get_object(selector, id(0x00)), 0x09); }, E_FAIL},
        {"unknown standard point", [&] { loadStandard(0, 9); }, E_INVALIDARG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(codeOf(c.call), c.expected);
    }
}

TEST_F(ServerLists, TechnicalDataAndSpeedRanges)
{
    struct Case {
        int product;
        bool unit;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {1001, false, "TechData2508", "36"},           {1001, false, "TechData2379", "45"},
        {1001, false, "TechData2378", "130"},          {1003, false, "TechData7095", "30 - 90"},
        {1008, false, "TechData11170", "1500 - 4200"}, {2001, true, "TechData16035", "1800 - 5400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.product) + " " + c.key);
        const DispatchPtr product = c.unit ? selectUnit(c.product) : selectCompressor(c.product);
        Variant status, key("Some text"), number(0), text("Some text"), value("Some text");
        std::map<std::string, std::string> data;
        runList(status, [&] {
            // The same list has a different member number on a unit, 0x10, than on a compressor,
            // 0x0D.
            method(product, c.unit ? 0x10 : 0x0D,
                   {byref(status), byref(key), byref(number), byref(text), byref(value)});
            if (status.as_i4() >= 0)
                data[key.as_bstr()] = value.as_bstr();
        });
        // Indexing the map adds an empty text for a key the list did not bring, so a missing entry
        // shows up as a mismatch with the expected value.
        EXPECT_EQ(data[c.key], c.value);
        EXPECT_EQ(key.as_bstr(), ""); // the end leaves no key behind
    }
    const DispatchPtr hz = get_object(selectCompressor(1003), id(0x0C));
    EXPECT_DOUBLE_EQ(get(hz, 0x00).as_r8(), 30.0);
    EXPECT_DOUBLE_EQ(get(hz, 0x01).as_r8(), 90.0);
    // Member 0x02 tells the unit of the range. It equals the server's constant 0x20 for the range
    // 30 to 90 and must differ from it for 1500 to 4200.
    EXPECT_EQ(get(hz, 0x02).as_i4(), get(server, 0x20).as_i4());
    const DispatchPtr rpm = get_object(selectCompressor(1008), id(0x0C));
    EXPECT_DOUBLE_EQ(get(rpm, 0x01).as_r8(), 4200.0);
    EXPECT_NE(get(rpm, 0x02).as_i4(), get(server, 0x20).as_i4());
}

TEST_F(ServerLists, EnvelopesFillTheCallersArray)
{
    const DispatchPtr square = selectCompressor(1006);
    // The caller supplies the array, here with room for 50 points of two coordinates; the server
    // fills it and reports in count how many rows are used.
    Variant status, type(-1), flag(false), temperature(0.0), count(0), points(SafeArrayR8(50, 2));
    const auto step = [&] {
        method(square, 0x10,
               {byref(status), byref(type), byref(flag), byref(temperature), byref(count), byref(points)});
    };
    status = Variant(0);
    step();
    ASSERT_GE(status.as_i4(), 1);
    EXPECT_EQ(type.as_i4(), 11);
    ASSERT_EQ(count.as_i4(), 4);
    // Point i: Te at (i, 1), condensing temperature at (i, 0).
    EXPECT_DOUBLE_EQ(points.as_array().at(0, 1), -23.15);
    EXPECT_DOUBLE_EQ(points.as_array().at(0, 0), 6.85);
    EXPECT_DOUBLE_EQ(points.as_array().at(2, 1), 6.85);
    EXPECT_DOUBLE_EQ(points.as_array().at(2, 0), 56.85);
    // This product has a single envelope, so the second call reports the end.
    step();
    EXPECT_LT(status.as_i4(), 0);

    const DispatchPtr mt = selectCompressor(1001);
    // The previous list left the status negative; without the reset this call would not start a
    // new one.
    status = Variant(0);
    method(mt, 0x10, {byref(status), byref(type), byref(flag), byref(temperature), byref(count), byref(points)});
    EXPECT_EQ(type.as_i4(), 19);
    EXPECT_TRUE(flag.as_bool());

    // Several envelopes, in catalogue order: a pressure one (type 16), then a temperature one.
    const DispatchPtr lt = selectCompressor(1005);
    std::vector<std::pair<int, bool>> listed;
    runList(status, [&] {
        method(lt, 0x10, {byref(status), byref(type), byref(flag), byref(temperature), byref(count), byref(points)});
        if (status.as_i4() >= 0)
            listed.emplace_back(type.as_i4(), flag.as_bool());
    });
    // The flag is true for the pressure envelope and false for the temperature one, as it is true
    // for type 19 above.
    EXPECT_EQ(listed, (std::vector<std::pair<int, bool>>{{16, true}, {11, false}}));

    // Two rows cannot hold an outline, which needs at least three corners. The server must answer
    // with an error instead of writing past the array or cutting the points short.
    Variant tooSmall(SafeArrayR8(2, 2));
    status = Variant(0);
    EXPECT_EQ(codeOf([&] {
                  method(mt, 0x10,
                         {byref(status), byref(type), byref(flag), byref(temperature), byref(count), byref(tooSmall)});
              }),
              DISP_E_BADINDEX);
}
