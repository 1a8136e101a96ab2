package org.steelvanguard.game;

import android.app.Activity;
import android.util.Log;

import com.android.billingclient.api.BillingClient;
import com.android.billingclient.api.BillingClientStateListener;
import com.android.billingclient.api.BillingFlowParams;
import com.android.billingclient.api.BillingResult;
import com.android.billingclient.api.ConsumeParams;
import com.android.billingclient.api.ProductDetails;
import com.android.billingclient.api.Purchase;
import com.android.billingclient.api.PurchasesUpdatedListener;
import com.android.billingclient.api.QueryProductDetailsParams;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

/**
 * The store the game's shop sells diamonds through (the native bridge's "store"): Google Play's
 * billing. The game calls purchase and getPriceText on its own thread; each purchase's outcome
 * goes back through onItemPurchase, from the billing library's thread, once the diamonds are
 * consumed (so they can be bought again).
 */
final class Store implements PurchasesUpdatedListener {
    private static final String TAG = "store";
    // The store products of the game's purchase items ("purchaseId" in game_purchase_items.plist).
    private static final String[] PRODUCTS = {
        "diamonds_pack_1", "diamonds_pack_2", "diamonds_pack_3", "diamonds_pack_4",
        "diamonds_pack_5",
    };

    /** Puts the store behind the native bridge; before the game's thread starts. */
    static native void buildNative(Store store);

    /** How a purchase ended; from any thread. */
    static native void onItemPurchase(boolean success, String productId);

    private final Activity activity;
    private final BillingClient client;
    private final Map<String, ProductDetails> details = new ConcurrentHashMap<>();
    // Products whose purchase flow is open and has not been reported yet.
    private final List<String> pendingProducts = Collections.synchronizedList(new ArrayList<>());

    Store(Activity activity) {
        this.activity = activity;
        client = BillingClient.newBuilder(activity).setListener(this).enablePendingPurchases()
                .build();
        connect();
    }

    /** Starts buying a product; the outcome arrives through onItemPurchase. */
    public void purchase(String productId) {
        final ProductDetails product = details.get(productId);
        if (product == null) {
            Log.w(TAG, "No such product in the store (yet): " + productId);
            onItemPurchase(false, productId);
            return;
        }
        final BillingFlowParams flow = BillingFlowParams.newBuilder()
                .setProductDetailsParamsList(Collections.singletonList(
                        BillingFlowParams.ProductDetailsParams.newBuilder()
                                .setProductDetails(product)
                                .build()))
                .build();
        pendingProducts.add(productId);
        activity.runOnUiThread(() -> {
            final BillingResult result = client.launchBillingFlow(activity, flow);
            if (result.getResponseCode() != BillingClient.BillingResponseCode.OK) {
                pendingProducts.remove(productId);
                onItemPurchase(false, productId);
            }
        });
    }

    /** The store's price text for display; empty until the store has answered. */
    public String getPriceText(String productId) {
        final ProductDetails product = details.get(productId);
        final ProductDetails.OneTimePurchaseOfferDetails offer =
                product == null ? null : product.getOneTimePurchaseOfferDetails();
        return offer == null ? "" : offer.getFormattedPrice();
    }

    @Override
    public void onPurchasesUpdated(BillingResult result, List<Purchase> purchases) {
        if (result.getResponseCode() != BillingClient.BillingResponseCode.OK || purchases == null) {
            // Cancelled or failed: every open flow ends without diamonds.
            final List<String> ended;
            synchronized (pendingProducts) {
                ended = new ArrayList<>(pendingProducts);
                pendingProducts.clear();
            }
            for (String productId : ended) {
                onItemPurchase(false, productId);
            }
            return;
        }
        for (Purchase purchase : purchases) {
            if (purchase.getPurchaseState() == Purchase.PurchaseState.PURCHASED) {
                consume(purchase);
            }
        }
    }

    private void consume(Purchase purchase) {
        final ConsumeParams params =
                ConsumeParams.newBuilder().setPurchaseToken(purchase.getPurchaseToken()).build();
        client.consumeAsync(params, (result, token) -> {
            final boolean success = result.getResponseCode() == BillingClient.BillingResponseCode.OK;
            for (String productId : purchase.getProducts()) {
                pendingProducts.remove(productId);
                onItemPurchase(success, productId);
            }
        });
    }

    private void connect() {
        client.startConnection(new BillingClientStateListener() {
            @Override
            public void onBillingSetupFinished(BillingResult result) {
                if (result.getResponseCode() == BillingClient.BillingResponseCode.OK) {
                    queryProducts();
                } else {
                    Log.w(TAG, "The store is not available: " + result.getDebugMessage());
                }
            }

            @Override
            public void onBillingServiceDisconnected() {
                connect();
            }
        });
    }

    private void queryProducts() {
        final List<QueryProductDetailsParams.Product> products = new ArrayList<>();
        for (String id : PRODUCTS) {
            products.add(QueryProductDetailsParams.Product.newBuilder()
                                 .setProductId(id)
                                 .setProductType(BillingClient.ProductType.INAPP)
                                 .build());
        }
        client.queryProductDetailsAsync(
                QueryProductDetailsParams.newBuilder().setProductList(products).build(),
                (result, list) -> {
                    for (ProductDetails product : list) {
                        details.put(product.getProductId(), product);
                    }
                });
    }
}
